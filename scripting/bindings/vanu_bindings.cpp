/*
** Lua binding: VANU
** Generated automatically by tolua++-1.0.93 from vanu.pkg; run tools/gen-bindings.
*/

#ifndef __cplusplus
#include "stdlib.h"
#endif
#include "string.h"

#include "tolua++.h"

/* Exported function */
TOLUA_API int  tolua_VANU_open (lua_State* tolua_S);

#include "core/qe_blendmodes.h"
#include "lib_vanu/animchannel.h"
#include "lib_vanu/animinterp.h"
#include "lib_vanu/grouplayer.h"
#include "lib_vanu/m_curve.h"
#include "lib_vanu/m_skeleton.h"
#include "lib_vanu/vanulayer.h"
#include "scripting/bindings/vanu_module.h"
#include "scripting/keyevent.h"
#include "scripting/mouseevent.h"
#include "scripting/scriptinterface.h"
#include "scripting/scriptprefs.h"

/* function to release collected object via destructor */
#ifdef __cplusplus

static int tolua_collect_VanuLayer (lua_State* tolua_S)
{
 VanuLayer* self = (VanuLayer*) tolua_tousertype(tolua_S,1,0);
	Mtolua_delete(self);
	return 0;
}

static int tolua_collect_QE_Vector3 (lua_State* tolua_S)
{
 QE_Vector3* self = (QE_Vector3*) tolua_tousertype(tolua_S,1,0);
	Mtolua_delete(self);
	return 0;
}
#endif


/* function to register type */
static void tolua_reg_types (lua_State* tolua_S)
{
 tolua_usertype(tolua_S,"VanuLayer");
 tolua_usertype(tolua_S,"QE_Point");
 tolua_usertype(tolua_S,"MouseEvent");
 tolua_usertype(tolua_S,"QE_Graphics");
 tolua_usertype(tolua_S,"AnimColor");
 tolua_usertype(tolua_S,"QE_MeshPreview");
 tolua_usertype(tolua_S,"VanuDoc");
 tolua_usertype(tolua_S,"M_Shape");
 tolua_usertype(tolua_S,"M_Mesh");
 tolua_usertype(tolua_S,"XGraphics");
 tolua_usertype(tolua_S,"ParticleLayer");
 tolua_usertype(tolua_S,"AnimVec3");
 tolua_usertype(tolua_S,"KeyEvent");
 tolua_usertype(tolua_S,"VanuView");
 tolua_usertype(tolua_S,"ImageLayer");
 tolua_usertype(tolua_S,"M_Bone");
 tolua_usertype(tolua_S,"M_Curve");
 tolua_usertype(tolua_S,"AnimString");
 tolua_usertype(tolua_S,"M_Skeleton");
 tolua_usertype(tolua_S,"AnimVal");
 tolua_usertype(tolua_S,"AnimChannel");
 tolua_usertype(tolua_S,"ScriptPrefs");
 tolua_usertype(tolua_S,"M_Point");
 tolua_usertype(tolua_S,"M_Material3D");
 tolua_usertype(tolua_S,"AnimBool");
 tolua_usertype(tolua_S,"M_Face3D");
 tolua_usertype(tolua_S,"QE_TextList");
 tolua_usertype(tolua_S,"ScriptInterface");
 tolua_usertype(tolua_S,"M_Mesh3D");
 tolua_usertype(tolua_S,"QE_Vector3");
 tolua_usertype(tolua_S,"QE_FontPreview");
 tolua_usertype(tolua_S,"AnimVec2");
 tolua_usertype(tolua_S,"M_Style");
 tolua_usertype(tolua_S,"M_PointGroup");
 tolua_usertype(tolua_S,"SwitchLayer");
 tolua_usertype(tolua_S,"Mesh3DLayer");
 tolua_usertype(tolua_S,"GroupLayer");
 tolua_usertype(tolua_S,"QE_View");
 tolua_usertype(tolua_S,"QE_Vector2");
}

/* get function: view of class  MouseEvent */
#ifndef TOLUA_DISABLE_tolua_get_MouseEvent_view_ptr
static int tolua_get_MouseEvent_view_ptr(lua_State* tolua_S)
{
  MouseEvent* self = (MouseEvent*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'view'",NULL);
#endif
   tolua_pushusertype(tolua_S,(void*)self->view,"VanuView");
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: view of class  MouseEvent */
#ifndef TOLUA_DISABLE_tolua_set_MouseEvent_view_ptr
static int tolua_set_MouseEvent_view_ptr(lua_State* tolua_S)
{
  MouseEvent* self = (MouseEvent*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'view'",NULL);
  if (!tolua_isusertype(tolua_S,2,"VanuView",0,&tolua_err))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  self->view = ((VanuView*)  tolua_tousertype(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* get function: pt of class  MouseEvent */
#ifndef TOLUA_DISABLE_tolua_get_MouseEvent_pt
static int tolua_get_MouseEvent_pt(lua_State* tolua_S)
{
  MouseEvent* self = (MouseEvent*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'pt'",NULL);
#endif
   tolua_pushusertype(tolua_S,(void*)&self->pt,"QE_Point");
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: pt of class  MouseEvent */
#ifndef TOLUA_DISABLE_tolua_set_MouseEvent_pt
static int tolua_set_MouseEvent_pt(lua_State* tolua_S)
{
  MouseEvent* self = (MouseEvent*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'pt'",NULL);
  if ((tolua_isvaluenil(tolua_S,2,&tolua_err) || !tolua_isusertype(tolua_S,2,"QE_Point",0,&tolua_err)))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  self->pt = *((QE_Point*)  tolua_tousertype(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* get function: startPt of class  MouseEvent */
#ifndef TOLUA_DISABLE_tolua_get_MouseEvent_startPt
static int tolua_get_MouseEvent_startPt(lua_State* tolua_S)
{
  MouseEvent* self = (MouseEvent*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'startPt'",NULL);
#endif
   tolua_pushusertype(tolua_S,(void*)&self->startPt,"QE_Point");
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: startPt of class  MouseEvent */
#ifndef TOLUA_DISABLE_tolua_set_MouseEvent_startPt
static int tolua_set_MouseEvent_startPt(lua_State* tolua_S)
{
  MouseEvent* self = (MouseEvent*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'startPt'",NULL);
  if ((tolua_isvaluenil(tolua_S,2,&tolua_err) || !tolua_isusertype(tolua_S,2,"QE_Point",0,&tolua_err)))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  self->startPt = *((QE_Point*)  tolua_tousertype(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* get function: vec of class  MouseEvent */
#ifndef TOLUA_DISABLE_tolua_get_MouseEvent_vec
static int tolua_get_MouseEvent_vec(lua_State* tolua_S)
{
  MouseEvent* self = (MouseEvent*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'vec'",NULL);
#endif
   tolua_pushusertype(tolua_S,(void*)&self->vec,"QE_Vector2");
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: vec of class  MouseEvent */
#ifndef TOLUA_DISABLE_tolua_set_MouseEvent_vec
static int tolua_set_MouseEvent_vec(lua_State* tolua_S)
{
  MouseEvent* self = (MouseEvent*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'vec'",NULL);
  if ((tolua_isvaluenil(tolua_S,2,&tolua_err) || !tolua_isusertype(tolua_S,2,"QE_Vector2",0,&tolua_err)))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  self->vec = *((QE_Vector2*)  tolua_tousertype(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* get function: startVec of class  MouseEvent */
#ifndef TOLUA_DISABLE_tolua_get_MouseEvent_startVec
static int tolua_get_MouseEvent_startVec(lua_State* tolua_S)
{
  MouseEvent* self = (MouseEvent*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'startVec'",NULL);
#endif
   tolua_pushusertype(tolua_S,(void*)&self->startVec,"QE_Vector2");
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: startVec of class  MouseEvent */
#ifndef TOLUA_DISABLE_tolua_set_MouseEvent_startVec
static int tolua_set_MouseEvent_startVec(lua_State* tolua_S)
{
  MouseEvent* self = (MouseEvent*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'startVec'",NULL);
  if ((tolua_isvaluenil(tolua_S,2,&tolua_err) || !tolua_isusertype(tolua_S,2,"QE_Vector2",0,&tolua_err)))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  self->startVec = *((QE_Vector2*)  tolua_tousertype(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* get function: shiftKey of class  MouseEvent */
#ifndef TOLUA_DISABLE_tolua_get_MouseEvent_shiftKey
static int tolua_get_MouseEvent_shiftKey(lua_State* tolua_S)
{
  MouseEvent* self = (MouseEvent*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'shiftKey'",NULL);
#endif
  tolua_pushboolean(tolua_S,(bool)self->shiftKey);
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: shiftKey of class  MouseEvent */
#ifndef TOLUA_DISABLE_tolua_set_MouseEvent_shiftKey
static int tolua_set_MouseEvent_shiftKey(lua_State* tolua_S)
{
  MouseEvent* self = (MouseEvent*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'shiftKey'",NULL);
  if (!tolua_isboolean(tolua_S,2,0,&tolua_err))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  self->shiftKey = ((bool)  tolua_toboolean(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* get function: ctrlKey of class  MouseEvent */
#ifndef TOLUA_DISABLE_tolua_get_MouseEvent_ctrlKey
static int tolua_get_MouseEvent_ctrlKey(lua_State* tolua_S)
{
  MouseEvent* self = (MouseEvent*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'ctrlKey'",NULL);
#endif
  tolua_pushboolean(tolua_S,(bool)self->ctrlKey);
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: ctrlKey of class  MouseEvent */
#ifndef TOLUA_DISABLE_tolua_set_MouseEvent_ctrlKey
static int tolua_set_MouseEvent_ctrlKey(lua_State* tolua_S)
{
  MouseEvent* self = (MouseEvent*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'ctrlKey'",NULL);
  if (!tolua_isboolean(tolua_S,2,0,&tolua_err))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  self->ctrlKey = ((bool)  tolua_toboolean(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* get function: altKey of class  MouseEvent */
#ifndef TOLUA_DISABLE_tolua_get_MouseEvent_altKey
static int tolua_get_MouseEvent_altKey(lua_State* tolua_S)
{
  MouseEvent* self = (MouseEvent*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'altKey'",NULL);
#endif
  tolua_pushboolean(tolua_S,(bool)self->altKey);
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: altKey of class  MouseEvent */
#ifndef TOLUA_DISABLE_tolua_set_MouseEvent_altKey
static int tolua_set_MouseEvent_altKey(lua_State* tolua_S)
{
  MouseEvent* self = (MouseEvent*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'altKey'",NULL);
  if (!tolua_isboolean(tolua_S,2,0,&tolua_err))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  self->altKey = ((bool)  tolua_toboolean(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* get function: penPressure of class  MouseEvent */
#ifndef TOLUA_DISABLE_tolua_get_MouseEvent_penPressure
static int tolua_get_MouseEvent_penPressure(lua_State* tolua_S)
{
  MouseEvent* self = (MouseEvent*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'penPressure'",NULL);
#endif
  tolua_pushnumber(tolua_S,(lua_Number)self->penPressure);
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: penPressure of class  MouseEvent */
#ifndef TOLUA_DISABLE_tolua_set_MouseEvent_penPressure
static int tolua_set_MouseEvent_penPressure(lua_State* tolua_S)
{
  MouseEvent* self = (MouseEvent*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'penPressure'",NULL);
  if (!tolua_isnumber(tolua_S,2,0,&tolua_err))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  self->penPressure = ((float)  tolua_tonumber(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* get function: view of class  KeyEvent */
#ifndef TOLUA_DISABLE_tolua_get_KeyEvent_view_ptr
static int tolua_get_KeyEvent_view_ptr(lua_State* tolua_S)
{
  KeyEvent* self = (KeyEvent*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'view'",NULL);
#endif
   tolua_pushusertype(tolua_S,(void*)self->view,"VanuView");
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: view of class  KeyEvent */
#ifndef TOLUA_DISABLE_tolua_set_KeyEvent_view_ptr
static int tolua_set_KeyEvent_view_ptr(lua_State* tolua_S)
{
  KeyEvent* self = (KeyEvent*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'view'",NULL);
  if (!tolua_isusertype(tolua_S,2,"VanuView",0,&tolua_err))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  self->view = ((VanuView*)  tolua_tousertype(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* get function: keyCode of class  KeyEvent */
#ifndef TOLUA_DISABLE_tolua_get_KeyEvent_keyCode
static int tolua_get_KeyEvent_keyCode(lua_State* tolua_S)
{
  KeyEvent* self = (KeyEvent*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'keyCode'",NULL);
#endif
  tolua_pushnumber(tolua_S,(lua_Number)self->keyCode);
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: keyCode of class  KeyEvent */
#ifndef TOLUA_DISABLE_tolua_set_KeyEvent_keyCode
static int tolua_set_KeyEvent_keyCode(lua_State* tolua_S)
{
  KeyEvent* self = (KeyEvent*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'keyCode'",NULL);
  if (!tolua_isnumber(tolua_S,2,0,&tolua_err))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  self->keyCode = ((int)  tolua_tonumber(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* get function: shiftKey of class  KeyEvent */
#ifndef TOLUA_DISABLE_tolua_get_KeyEvent_shiftKey
static int tolua_get_KeyEvent_shiftKey(lua_State* tolua_S)
{
  KeyEvent* self = (KeyEvent*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'shiftKey'",NULL);
#endif
  tolua_pushboolean(tolua_S,(bool)self->shiftKey);
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: shiftKey of class  KeyEvent */
#ifndef TOLUA_DISABLE_tolua_set_KeyEvent_shiftKey
static int tolua_set_KeyEvent_shiftKey(lua_State* tolua_S)
{
  KeyEvent* self = (KeyEvent*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'shiftKey'",NULL);
  if (!tolua_isboolean(tolua_S,2,0,&tolua_err))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  self->shiftKey = ((bool)  tolua_toboolean(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* get function: ctrlKey of class  KeyEvent */
#ifndef TOLUA_DISABLE_tolua_get_KeyEvent_ctrlKey
static int tolua_get_KeyEvent_ctrlKey(lua_State* tolua_S)
{
  KeyEvent* self = (KeyEvent*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'ctrlKey'",NULL);
#endif
  tolua_pushboolean(tolua_S,(bool)self->ctrlKey);
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: ctrlKey of class  KeyEvent */
#ifndef TOLUA_DISABLE_tolua_set_KeyEvent_ctrlKey
static int tolua_set_KeyEvent_ctrlKey(lua_State* tolua_S)
{
  KeyEvent* self = (KeyEvent*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'ctrlKey'",NULL);
  if (!tolua_isboolean(tolua_S,2,0,&tolua_err))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  self->ctrlKey = ((bool)  tolua_toboolean(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* get function: altKey of class  KeyEvent */
#ifndef TOLUA_DISABLE_tolua_get_KeyEvent_altKey
static int tolua_get_KeyEvent_altKey(lua_State* tolua_S)
{
  KeyEvent* self = (KeyEvent*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'altKey'",NULL);
#endif
  tolua_pushboolean(tolua_S,(bool)self->altKey);
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: altKey of class  KeyEvent */
#ifndef TOLUA_DISABLE_tolua_set_KeyEvent_altKey
static int tolua_set_KeyEvent_altKey(lua_State* tolua_S)
{
  KeyEvent* self = (KeyEvent*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'altKey'",NULL);
  if (!tolua_isboolean(tolua_S,2,0,&tolua_err))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  self->altKey = ((bool)  tolua_toboolean(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* method: new of class  VanuLayer */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_VanuLayer_new00
static int tolua_VANU_VANU_VanuLayer_new00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertable(tolua_S,1,"VanuLayer",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  {
   VanuLayer* tolua_ret = (VanuLayer*)  Mtolua_new((VanuLayer)());
    tolua_pushusertype(tolua_S,(void*)tolua_ret,"VanuLayer");
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'new'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: new_local of class  VanuLayer */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_VanuLayer_new00_local
static int tolua_VANU_VANU_VanuLayer_new00_local(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertable(tolua_S,1,"VanuLayer",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  {
   VanuLayer* tolua_ret = (VanuLayer*)  Mtolua_new((VanuLayer)());
    tolua_pushusertype(tolua_S,(void*)tolua_ret,"VanuLayer");
    tolua_register_gc(tolua_S,lua_gettop(tolua_S));
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'new'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: delete of class  VanuLayer */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_VanuLayer_delete00
static int tolua_VANU_VANU_VanuLayer_delete00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"VanuLayer",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  VanuLayer* self = (VanuLayer*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'delete'", NULL);
#endif
  Mtolua_delete(self);
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'delete'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* function: Redraw */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_Redraw00
static int tolua_VANU_VANU_Redraw00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isnoobj(tolua_S,1,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  {
   Redraw();
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'Redraw'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* function: NewKeyframe */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_NewKeyframe00
static int tolua_VANU_VANU_NewKeyframe00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isnumber(tolua_S,1,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  int id = ((int)  tolua_tonumber(tolua_S,1,0));
  {
   NewKeyframe(id);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'NewKeyframe'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* get function: fFrame of class  ScriptInterface */
#ifndef TOLUA_DISABLE_tolua_get_ScriptInterface_frame
static int tolua_get_ScriptInterface_frame(lua_State* tolua_S)
{
  ScriptInterface* self = (ScriptInterface*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fFrame'",NULL);
#endif
  tolua_pushnumber(tolua_S,(lua_Number)self->fFrame);
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: fFrame of class  ScriptInterface */
#ifndef TOLUA_DISABLE_tolua_set_ScriptInterface_frame
static int tolua_set_ScriptInterface_frame(lua_State* tolua_S)
{
  ScriptInterface* self = (ScriptInterface*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fFrame'",NULL);
  if (!tolua_isnumber(tolua_S,2,0,&tolua_err))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  self->fFrame = ((int)  tolua_tonumber(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* get function: fDoc of class  ScriptInterface */
#ifndef TOLUA_DISABLE_tolua_get_ScriptInterface_document_ptr
static int tolua_get_ScriptInterface_document_ptr(lua_State* tolua_S)
{
  ScriptInterface* self = (ScriptInterface*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fDoc'",NULL);
#endif
   tolua_pushusertype(tolua_S,(void*)self->fDoc,"VanuDoc");
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: fDoc of class  ScriptInterface */
#ifndef TOLUA_DISABLE_tolua_set_ScriptInterface_document_ptr
static int tolua_set_ScriptInterface_document_ptr(lua_State* tolua_S)
{
  ScriptInterface* self = (ScriptInterface*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fDoc'",NULL);
  if (!tolua_isusertype(tolua_S,2,"VanuDoc",0,&tolua_err))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  self->fDoc = ((VanuDoc*)  tolua_tousertype(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* get function: fLayer of class  ScriptInterface */
#ifndef TOLUA_DISABLE_tolua_get_ScriptInterface_layer_ptr
static int tolua_get_ScriptInterface_layer_ptr(lua_State* tolua_S)
{
  ScriptInterface* self = (ScriptInterface*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fLayer'",NULL);
#endif
   tolua_pushusertype(tolua_S,(void*)self->fLayer,"VanuLayer");
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: fLayer of class  ScriptInterface */
#ifndef TOLUA_DISABLE_tolua_set_ScriptInterface_layer_ptr
static int tolua_set_ScriptInterface_layer_ptr(lua_State* tolua_S)
{
  ScriptInterface* self = (ScriptInterface*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fLayer'",NULL);
  if (!tolua_isusertype(tolua_S,2,"VanuLayer",0,&tolua_err))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  self->fLayer = ((VanuLayer*)  tolua_tousertype(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* get function: fView of class  ScriptInterface */
#ifndef TOLUA_DISABLE_tolua_get_ScriptInterface_view_ptr
static int tolua_get_ScriptInterface_view_ptr(lua_State* tolua_S)
{
  ScriptInterface* self = (ScriptInterface*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fView'",NULL);
#endif
   tolua_pushusertype(tolua_S,(void*)self->fView,"VanuView");
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: fView of class  ScriptInterface */
#ifndef TOLUA_DISABLE_tolua_set_ScriptInterface_view_ptr
static int tolua_set_ScriptInterface_view_ptr(lua_State* tolua_S)
{
  ScriptInterface* self = (ScriptInterface*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fView'",NULL);
  if (!tolua_isusertype(tolua_S,2,"VanuView",0,&tolua_err))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  self->fView = ((VanuView*)  tolua_tousertype(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* get function: fGridOn of class  ScriptInterface */
#ifndef TOLUA_DISABLE_tolua_get_ScriptInterface_gridOn
static int tolua_get_ScriptInterface_gridOn(lua_State* tolua_S)
{
  ScriptInterface* self = (ScriptInterface*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fGridOn'",NULL);
#endif
  tolua_pushboolean(tolua_S,(bool)self->fGridOn);
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: fGridOn of class  ScriptInterface */
#ifndef TOLUA_DISABLE_tolua_set_ScriptInterface_gridOn
static int tolua_set_ScriptInterface_gridOn(lua_State* tolua_S)
{
  ScriptInterface* self = (ScriptInterface*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fGridOn'",NULL);
  if (!tolua_isboolean(tolua_S,2,0,&tolua_err))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  self->fGridOn = ((bool)  tolua_toboolean(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* get function: fGridSize of class  ScriptInterface */
#ifndef TOLUA_DISABLE_tolua_get_ScriptInterface_gridSize
static int tolua_get_ScriptInterface_gridSize(lua_State* tolua_S)
{
  ScriptInterface* self = (ScriptInterface*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fGridSize'",NULL);
#endif
  tolua_pushnumber(tolua_S,(lua_Number)self->fGridSize);
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: fGridSize of class  ScriptInterface */
#ifndef TOLUA_DISABLE_tolua_set_ScriptInterface_gridSize
static int tolua_set_ScriptInterface_gridSize(lua_State* tolua_S)
{
  ScriptInterface* self = (ScriptInterface*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fGridSize'",NULL);
  if (!tolua_isnumber(tolua_S,2,0,&tolua_err))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  self->fGridSize = ((float)  tolua_tonumber(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* method: Click of class  ScriptInterface */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_ScriptInterface_Click00
static int tolua_VANU_VANU_ScriptInterface_Click00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"ScriptInterface",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  ScriptInterface* self = (ScriptInterface*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'Click'", NULL);
#endif
  {
   self->Click();
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'Click'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: SetCurFrame of class  ScriptInterface */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_ScriptInterface_SetCurFrame00
static int tolua_VANU_VANU_ScriptInterface_SetCurFrame00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"ScriptInterface",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  ScriptInterface* self = (ScriptInterface*)  tolua_tousertype(tolua_S,1,0);
  int frame = ((int)  tolua_tonumber(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'SetCurFrame'", NULL);
#endif
  {
   self->SetCurFrame(frame);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'SetCurFrame'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: UpdateUI of class  ScriptInterface */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_ScriptInterface_UpdateUI00
static int tolua_VANU_VANU_ScriptInterface_UpdateUI00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"ScriptInterface",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  ScriptInterface* self = (ScriptInterface*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'UpdateUI'", NULL);
#endif
  {
   self->UpdateUI();
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'UpdateUI'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: NewKeyframe of class  ScriptInterface */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_ScriptInterface_NewKeyframe00
static int tolua_VANU_VANU_ScriptInterface_NewKeyframe00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"ScriptInterface",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  ScriptInterface* self = (ScriptInterface*)  tolua_tousertype(tolua_S,1,0);
  int id = ((int)  tolua_tonumber(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'NewKeyframe'", NULL);
#endif
  {
   self->NewKeyframe(id);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'NewKeyframe'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: UpdateSelectedChannels of class  ScriptInterface */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_ScriptInterface_UpdateSelectedChannels00
static int tolua_VANU_VANU_ScriptInterface_UpdateSelectedChannels00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"ScriptInterface",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  ScriptInterface* self = (ScriptInterface*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'UpdateSelectedChannels'", NULL);
#endif
  {
   self->UpdateSelectedChannels();
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'UpdateSelectedChannels'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: SetSelLayer of class  ScriptInterface */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_ScriptInterface_SetSelLayer00
static int tolua_VANU_VANU_ScriptInterface_SetSelLayer00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"ScriptInterface",0,&tolua_err) ||
     !tolua_isusertype(tolua_S,2,"VanuLayer",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  ScriptInterface* self = (ScriptInterface*)  tolua_tousertype(tolua_S,1,0);
  VanuLayer* layer = ((VanuLayer*)  tolua_tousertype(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'SetSelLayer'", NULL);
#endif
  {
   self->SetSelLayer(layer);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'SetSelLayer'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: CreateNewLayer of class  ScriptInterface */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_ScriptInterface_CreateNewLayer00
static int tolua_VANU_VANU_ScriptInterface_CreateNewLayer00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"ScriptInterface",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  ScriptInterface* self = (ScriptInterface*)  tolua_tousertype(tolua_S,1,0);
  int type = ((int)  tolua_tonumber(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'CreateNewLayer'", NULL);
#endif
  {
   VanuLayer* tolua_ret = (VanuLayer*)  self->CreateNewLayer(type);
    tolua_pushusertype(tolua_S,(void*)tolua_ret,"VanuLayer");
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'CreateNewLayer'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: DuplicateLayer of class  ScriptInterface */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_ScriptInterface_DuplicateLayer00
static int tolua_VANU_VANU_ScriptInterface_DuplicateLayer00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"ScriptInterface",0,&tolua_err) ||
     !tolua_isusertype(tolua_S,2,"VanuLayer",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  ScriptInterface* self = (ScriptInterface*)  tolua_tousertype(tolua_S,1,0);
  VanuLayer* layer = ((VanuLayer*)  tolua_tousertype(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'DuplicateLayer'", NULL);
#endif
  {
   VanuLayer* tolua_ret = (VanuLayer*)  self->DuplicateLayer(layer);
    tolua_pushusertype(tolua_S,(void*)tolua_ret,"VanuLayer");
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'DuplicateLayer'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: PlaceLayerInGroup of class  ScriptInterface */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_ScriptInterface_PlaceLayerInGroup00
static int tolua_VANU_VANU_ScriptInterface_PlaceLayerInGroup00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"ScriptInterface",0,&tolua_err) ||
     !tolua_isusertype(tolua_S,2,"VanuLayer",0,&tolua_err) ||
     !tolua_isusertype(tolua_S,3,"VanuLayer",0,&tolua_err) ||
     !tolua_isboolean(tolua_S,4,1,&tolua_err) ||
     !tolua_isnoobj(tolua_S,5,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  ScriptInterface* self = (ScriptInterface*)  tolua_tousertype(tolua_S,1,0);
  VanuLayer* layer = ((VanuLayer*)  tolua_tousertype(tolua_S,2,0));
  VanuLayer* group = ((VanuLayer*)  tolua_tousertype(tolua_S,3,0));
  bool atTop = ((bool)  tolua_toboolean(tolua_S,4,true));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'PlaceLayerInGroup'", NULL);
#endif
  {
   self->PlaceLayerInGroup(layer,group,atTop);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'PlaceLayerInGroup'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: PlaceLayerBehindAnother of class  ScriptInterface */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_ScriptInterface_PlaceLayerBehindAnother00
static int tolua_VANU_VANU_ScriptInterface_PlaceLayerBehindAnother00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"ScriptInterface",0,&tolua_err) ||
     !tolua_isusertype(tolua_S,2,"VanuLayer",0,&tolua_err) ||
     !tolua_isusertype(tolua_S,3,"VanuLayer",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,4,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  ScriptInterface* self = (ScriptInterface*)  tolua_tousertype(tolua_S,1,0);
  VanuLayer* layer = ((VanuLayer*)  tolua_tousertype(tolua_S,2,0));
  VanuLayer* other = ((VanuLayer*)  tolua_tousertype(tolua_S,3,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'PlaceLayerBehindAnother'", NULL);
#endif
  {
   self->PlaceLayerBehindAnother(layer,other);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'PlaceLayerBehindAnother'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: LayerAsImage of class  ScriptInterface */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_ScriptInterface_LayerAsImage00
static int tolua_VANU_VANU_ScriptInterface_LayerAsImage00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"ScriptInterface",0,&tolua_err) ||
     !tolua_isusertype(tolua_S,2,"VanuLayer",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  ScriptInterface* self = (ScriptInterface*)  tolua_tousertype(tolua_S,1,0);
  VanuLayer* layer = ((VanuLayer*)  tolua_tousertype(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'LayerAsImage'", NULL);
#endif
  {
   ImageLayer* tolua_ret = (ImageLayer*)  self->LayerAsImage(layer);
    tolua_pushusertype(tolua_S,(void*)tolua_ret,"ImageLayer");
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'LayerAsImage'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: LayerAsGroup of class  ScriptInterface */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_ScriptInterface_LayerAsGroup00
static int tolua_VANU_VANU_ScriptInterface_LayerAsGroup00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"ScriptInterface",0,&tolua_err) ||
     !tolua_isusertype(tolua_S,2,"VanuLayer",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  ScriptInterface* self = (ScriptInterface*)  tolua_tousertype(tolua_S,1,0);
  VanuLayer* layer = ((VanuLayer*)  tolua_tousertype(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'LayerAsGroup'", NULL);
#endif
  {
   GroupLayer* tolua_ret = (GroupLayer*)  self->LayerAsGroup(layer);
    tolua_pushusertype(tolua_S,(void*)tolua_ret,"GroupLayer");
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'LayerAsGroup'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: LayerAsSwitch of class  ScriptInterface */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_ScriptInterface_LayerAsSwitch00
static int tolua_VANU_VANU_ScriptInterface_LayerAsSwitch00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"ScriptInterface",0,&tolua_err) ||
     !tolua_isusertype(tolua_S,2,"VanuLayer",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  ScriptInterface* self = (ScriptInterface*)  tolua_tousertype(tolua_S,1,0);
  VanuLayer* layer = ((VanuLayer*)  tolua_tousertype(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'LayerAsSwitch'", NULL);
#endif
  {
   SwitchLayer* tolua_ret = (SwitchLayer*)  self->LayerAsSwitch(layer);
    tolua_pushusertype(tolua_S,(void*)tolua_ret,"SwitchLayer");
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'LayerAsSwitch'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: LayerAsParticle of class  ScriptInterface */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_ScriptInterface_LayerAsParticle00
static int tolua_VANU_VANU_ScriptInterface_LayerAsParticle00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"ScriptInterface",0,&tolua_err) ||
     !tolua_isusertype(tolua_S,2,"VanuLayer",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  ScriptInterface* self = (ScriptInterface*)  tolua_tousertype(tolua_S,1,0);
  VanuLayer* layer = ((VanuLayer*)  tolua_tousertype(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'LayerAsParticle'", NULL);
#endif
  {
   ParticleLayer* tolua_ret = (ParticleLayer*)  self->LayerAsParticle(layer);
    tolua_pushusertype(tolua_S,(void*)tolua_ret,"ParticleLayer");
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'LayerAsParticle'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: LayerAs3D of class  ScriptInterface */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_ScriptInterface_LayerAs3D00
static int tolua_VANU_VANU_ScriptInterface_LayerAs3D00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"ScriptInterface",0,&tolua_err) ||
     !tolua_isusertype(tolua_S,2,"VanuLayer",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  ScriptInterface* self = (ScriptInterface*)  tolua_tousertype(tolua_S,1,0);
  VanuLayer* layer = ((VanuLayer*)  tolua_tousertype(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'LayerAs3D'", NULL);
#endif
  {
   Mesh3DLayer* tolua_ret = (Mesh3DLayer*)  self->LayerAs3D(layer);
    tolua_pushusertype(tolua_S,(void*)tolua_ret,"Mesh3DLayer");
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'LayerAs3D'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: Mesh of class  ScriptInterface */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_ScriptInterface_Mesh00
static int tolua_VANU_VANU_ScriptInterface_Mesh00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"ScriptInterface",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  ScriptInterface* self = (ScriptInterface*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'Mesh'", NULL);
#endif
  {
   M_Mesh* tolua_ret = (M_Mesh*)  self->Mesh();
    tolua_pushusertype(tolua_S,(void*)tolua_ret,"M_Mesh");
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'Mesh'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: SnapToGrid of class  ScriptInterface */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_ScriptInterface_SnapToGrid00
static int tolua_VANU_VANU_ScriptInterface_SnapToGrid00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"ScriptInterface",0,&tolua_err) ||
     (tolua_isvaluenil(tolua_S,2,&tolua_err) || !tolua_isusertype(tolua_S,2,"QE_Vector2",0,&tolua_err)) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  ScriptInterface* self = (ScriptInterface*)  tolua_tousertype(tolua_S,1,0);
  QE_Vector2* vec = ((QE_Vector2*)  tolua_tousertype(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'SnapToGrid'", NULL);
#endif
  {
   self->SnapToGrid(*vec);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'SnapToGrid'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: AddPointKeyframe of class  ScriptInterface */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_ScriptInterface_AddPointKeyframe00
static int tolua_VANU_VANU_ScriptInterface_AddPointKeyframe00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"ScriptInterface",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  ScriptInterface* self = (ScriptInterface*)  tolua_tousertype(tolua_S,1,0);
  int frame = ((int)  tolua_tonumber(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'AddPointKeyframe'", NULL);
#endif
  {
   self->AddPointKeyframe(frame);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'AddPointKeyframe'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: CreateShape of class  ScriptInterface */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_ScriptInterface_CreateShape00
static int tolua_VANU_VANU_ScriptInterface_CreateShape00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"ScriptInterface",0,&tolua_err) ||
     !tolua_isboolean(tolua_S,2,0,&tolua_err) ||
     !tolua_isnumber(tolua_S,3,1,&tolua_err) ||
     !tolua_isboolean(tolua_S,4,1,&tolua_err) ||
     !tolua_isnoobj(tolua_S,5,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  ScriptInterface* self = (ScriptInterface*)  tolua_tousertype(tolua_S,1,0);
  bool fill = ((bool)  tolua_toboolean(tolua_S,2,0));
  int frame = ((int)  tolua_tonumber(tolua_S,3,-1));
  bool refresh = ((bool)  tolua_toboolean(tolua_S,4,true));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'CreateShape'", NULL);
#endif
  {
   int tolua_ret = (int)  self->CreateShape(fill,frame,refresh);
   tolua_pushnumber(tolua_S,(lua_Number)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'CreateShape'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: NewShapeLineWidth of class  ScriptInterface */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_ScriptInterface_NewShapeLineWidth00
static int tolua_VANU_VANU_ScriptInterface_NewShapeLineWidth00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"ScriptInterface",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  ScriptInterface* self = (ScriptInterface*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'NewShapeLineWidth'", NULL);
#endif
  {
   float tolua_ret = (float)  self->NewShapeLineWidth();
   tolua_pushnumber(tolua_S,(lua_Number)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'NewShapeLineWidth'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: InsertText of class  ScriptInterface */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_ScriptInterface_InsertText00
static int tolua_VANU_VANU_ScriptInterface_InsertText00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"ScriptInterface",0,&tolua_err) ||
     !tolua_isstring(tolua_S,2,0,&tolua_err) ||
     !tolua_isstring(tolua_S,3,0,&tolua_err) ||
     !tolua_isboolean(tolua_S,4,0,&tolua_err) ||
     !tolua_isboolean(tolua_S,5,0,&tolua_err) ||
     !tolua_isnumber(tolua_S,6,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,7,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  ScriptInterface* self = (ScriptInterface*)  tolua_tousertype(tolua_S,1,0);
  const char* text = ((const char*)  tolua_tostring(tolua_S,2,0));
  const char* font = ((const char*)  tolua_tostring(tolua_S,3,0));
  bool oneFill = ((bool)  tolua_toboolean(tolua_S,4,0));
  bool centre = ((bool)  tolua_toboolean(tolua_S,5,0));
  int line = ((int)  tolua_tonumber(tolua_S,6,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'InsertText'", NULL);
#endif
  {
   self->InsertText(text,font,oneFill,centre,line);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'InsertText'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: Skeleton of class  ScriptInterface */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_ScriptInterface_Skeleton00
static int tolua_VANU_VANU_ScriptInterface_Skeleton00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"ScriptInterface",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  ScriptInterface* self = (ScriptInterface*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'Skeleton'", NULL);
#endif
  {
   M_Skeleton* tolua_ret = (M_Skeleton*)  self->Skeleton();
    tolua_pushusertype(tolua_S,(void*)tolua_ret,"M_Skeleton");
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'Skeleton'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: ParentSkeleton of class  ScriptInterface */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_ScriptInterface_ParentSkeleton00
static int tolua_VANU_VANU_ScriptInterface_ParentSkeleton00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"ScriptInterface",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  ScriptInterface* self = (ScriptInterface*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'ParentSkeleton'", NULL);
#endif
  {
   M_Skeleton* tolua_ret = (M_Skeleton*)  self->ParentSkeleton();
    tolua_pushusertype(tolua_S,(void*)tolua_ret,"M_Skeleton");
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'ParentSkeleton'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: UpdateBonePointSelection of class  ScriptInterface */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_ScriptInterface_UpdateBonePointSelection00
static int tolua_VANU_VANU_ScriptInterface_UpdateBonePointSelection00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"ScriptInterface",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  ScriptInterface* self = (ScriptInterface*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'UpdateBonePointSelection'", NULL);
#endif
  {
   self->UpdateBonePointSelection();
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'UpdateBonePointSelection'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: Mesh3D of class  ScriptInterface */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_ScriptInterface_Mesh3D00
static int tolua_VANU_VANU_ScriptInterface_Mesh3D00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"ScriptInterface",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  ScriptInterface* self = (ScriptInterface*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'Mesh3D'", NULL);
#endif
  {
   M_Mesh3D* tolua_ret = (M_Mesh3D*)  self->Mesh3D();
    tolua_pushusertype(tolua_S,(void*)tolua_ret,"M_Mesh3D");
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'Mesh3D'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: SetSoundtrack of class  ScriptInterface */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_ScriptInterface_SetSoundtrack00
static int tolua_VANU_VANU_ScriptInterface_SetSoundtrack00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"ScriptInterface",0,&tolua_err) ||
     !tolua_isstring(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  ScriptInterface* self = (ScriptInterface*)  tolua_tousertype(tolua_S,1,0);
  const char* path = ((const char*)  tolua_tostring(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'SetSoundtrack'", NULL);
#endif
  {
   self->SetSoundtrack(path);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'SetSoundtrack'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: BeginAudioExtraction of class  ScriptInterface */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_ScriptInterface_BeginAudioExtraction00
static int tolua_VANU_VANU_ScriptInterface_BeginAudioExtraction00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"ScriptInterface",0,&tolua_err) ||
     !tolua_isstring(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  ScriptInterface* self = (ScriptInterface*)  tolua_tousertype(tolua_S,1,0);
  const char* path = ((const char*)  tolua_tostring(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'BeginAudioExtraction'", NULL);
#endif
  {
   float tolua_ret = (float)  self->BeginAudioExtraction(path);
   tolua_pushnumber(tolua_S,(lua_Number)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'BeginAudioExtraction'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: GetAudioAmplitude of class  ScriptInterface */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_ScriptInterface_GetAudioAmplitude00
static int tolua_VANU_VANU_ScriptInterface_GetAudioAmplitude00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"ScriptInterface",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnumber(tolua_S,3,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,4,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  ScriptInterface* self = (ScriptInterface*)  tolua_tousertype(tolua_S,1,0);
  float start = ((float)  tolua_tonumber(tolua_S,2,0));
  float length = ((float)  tolua_tonumber(tolua_S,3,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'GetAudioAmplitude'", NULL);
#endif
  {
   float tolua_ret = (float)  self->GetAudioAmplitude(start,length);
   tolua_pushnumber(tolua_S,(lua_Number)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'GetAudioAmplitude'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: GetAudioRMSAmplitude of class  ScriptInterface */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_ScriptInterface_GetAudioRMSAmplitude00
static int tolua_VANU_VANU_ScriptInterface_GetAudioRMSAmplitude00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"ScriptInterface",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnumber(tolua_S,3,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,4,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  ScriptInterface* self = (ScriptInterface*)  tolua_tousertype(tolua_S,1,0);
  float start = ((float)  tolua_tonumber(tolua_S,2,0));
  float length = ((float)  tolua_tonumber(tolua_S,3,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'GetAudioRMSAmplitude'", NULL);
#endif
  {
   float tolua_ret = (float)  self->GetAudioRMSAmplitude(start,length);
   tolua_pushnumber(tolua_S,(lua_Number)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'GetAudioRMSAmplitude'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: GetAudioMaxAmplitude of class  ScriptInterface */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_ScriptInterface_GetAudioMaxAmplitude00
static int tolua_VANU_VANU_ScriptInterface_GetAudioMaxAmplitude00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"ScriptInterface",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnumber(tolua_S,3,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,4,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  ScriptInterface* self = (ScriptInterface*)  tolua_tousertype(tolua_S,1,0);
  float start = ((float)  tolua_tonumber(tolua_S,2,0));
  float length = ((float)  tolua_tonumber(tolua_S,3,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'GetAudioMaxAmplitude'", NULL);
#endif
  {
   float tolua_ret = (float)  self->GetAudioMaxAmplitude(start,length);
   tolua_pushnumber(tolua_S,(lua_Number)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'GetAudioMaxAmplitude'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: EndAudioExtraction of class  ScriptInterface */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_ScriptInterface_EndAudioExtraction00
static int tolua_VANU_VANU_ScriptInterface_EndAudioExtraction00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"ScriptInterface",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  ScriptInterface* self = (ScriptInterface*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'EndAudioExtraction'", NULL);
#endif
  {
   self->EndAudioExtraction();
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'EndAudioExtraction'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: PixelToDoc of class  ScriptInterface */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_ScriptInterface_PixelToDoc00
static int tolua_VANU_VANU_ScriptInterface_PixelToDoc00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"ScriptInterface",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  ScriptInterface* self = (ScriptInterface*)  tolua_tousertype(tolua_S,1,0);
  float value = ((float)  tolua_tonumber(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'PixelToDoc'", NULL);
#endif
  {
   float tolua_ret = (float)  self->PixelToDoc(value);
   tolua_pushnumber(tolua_S,(lua_Number)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'PixelToDoc'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: DocToPixel of class  ScriptInterface */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_ScriptInterface_DocToPixel00
static int tolua_VANU_VANU_ScriptInterface_DocToPixel00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"ScriptInterface",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  ScriptInterface* self = (ScriptInterface*)  tolua_tousertype(tolua_S,1,0);
  float value = ((float)  tolua_tonumber(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'DocToPixel'", NULL);
#endif
  {
   float tolua_ret = (float)  self->DocToPixel(value);
   tolua_pushnumber(tolua_S,(lua_Number)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'DocToPixel'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: CountPoints of class  ScriptInterface */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_ScriptInterface_CountPoints00
static int tolua_VANU_VANU_ScriptInterface_CountPoints00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"ScriptInterface",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  ScriptInterface* self = (ScriptInterface*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'CountPoints'", NULL);
#endif
  {
   int tolua_ret = (int)  self->CountPoints();
   tolua_pushnumber(tolua_S,(lua_Number)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'CountPoints'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: CountSelectedPoints of class  ScriptInterface */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_ScriptInterface_CountSelectedPoints00
static int tolua_VANU_VANU_ScriptInterface_CountSelectedPoints00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"ScriptInterface",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  ScriptInterface* self = (ScriptInterface*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'CountSelectedPoints'", NULL);
#endif
  {
   int tolua_ret = (int)  self->CountSelectedPoints();
   tolua_pushnumber(tolua_S,(lua_Number)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'CountSelectedPoints'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: CountCurves of class  ScriptInterface */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_ScriptInterface_CountCurves00
static int tolua_VANU_VANU_ScriptInterface_CountCurves00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"ScriptInterface",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  ScriptInterface* self = (ScriptInterface*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'CountCurves'", NULL);
#endif
  {
   int tolua_ret = (int)  self->CountCurves();
   tolua_pushnumber(tolua_S,(lua_Number)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'CountCurves'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: CountEdges of class  ScriptInterface */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_ScriptInterface_CountEdges00
static int tolua_VANU_VANU_ScriptInterface_CountEdges00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"ScriptInterface",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  ScriptInterface* self = (ScriptInterface*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'CountEdges'", NULL);
#endif
  {
   int tolua_ret = (int)  self->CountEdges();
   tolua_pushnumber(tolua_S,(lua_Number)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'CountEdges'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: CountSelectedEdges of class  ScriptInterface */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_ScriptInterface_CountSelectedEdges00
static int tolua_VANU_VANU_ScriptInterface_CountSelectedEdges00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"ScriptInterface",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  ScriptInterface* self = (ScriptInterface*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'CountSelectedEdges'", NULL);
#endif
  {
   int tolua_ret = (int)  self->CountSelectedEdges();
   tolua_pushnumber(tolua_S,(lua_Number)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'CountSelectedEdges'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: CountShapes of class  ScriptInterface */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_ScriptInterface_CountShapes00
static int tolua_VANU_VANU_ScriptInterface_CountShapes00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"ScriptInterface",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  ScriptInterface* self = (ScriptInterface*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'CountShapes'", NULL);
#endif
  {
   int tolua_ret = (int)  self->CountShapes();
   tolua_pushnumber(tolua_S,(lua_Number)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'CountShapes'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: CountSelectedShapes of class  ScriptInterface */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_ScriptInterface_CountSelectedShapes00
static int tolua_VANU_VANU_ScriptInterface_CountSelectedShapes00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"ScriptInterface",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  ScriptInterface* self = (ScriptInterface*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'CountSelectedShapes'", NULL);
#endif
  {
   int tolua_ret = (int)  self->CountSelectedShapes();
   tolua_pushnumber(tolua_S,(lua_Number)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'CountSelectedShapes'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: CountBones of class  ScriptInterface */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_ScriptInterface_CountBones00
static int tolua_VANU_VANU_ScriptInterface_CountBones00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"ScriptInterface",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  ScriptInterface* self = (ScriptInterface*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'CountBones'", NULL);
#endif
  {
   int tolua_ret = (int)  self->CountBones();
   tolua_pushnumber(tolua_S,(lua_Number)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'CountBones'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: CountSelectedBones of class  ScriptInterface */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_ScriptInterface_CountSelectedBones00
static int tolua_VANU_VANU_ScriptInterface_CountSelectedBones00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"ScriptInterface",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  ScriptInterface* self = (ScriptInterface*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'CountSelectedBones'", NULL);
#endif
  {
   int tolua_ret = (int)  self->CountSelectedBones();
   tolua_pushnumber(tolua_S,(lua_Number)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'CountSelectedBones'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: FillInFontList of class  ScriptInterface */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_ScriptInterface_FillInFontList00
static int tolua_VANU_VANU_ScriptInterface_FillInFontList00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"ScriptInterface",0,&tolua_err) ||
     !tolua_isusertype(tolua_S,2,"QE_TextList",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  ScriptInterface* self = (ScriptInterface*)  tolua_tousertype(tolua_S,1,0);
  QE_TextList* list = ((QE_TextList*)  tolua_tousertype(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'FillInFontList'", NULL);
#endif
  {
   self->FillInFontList(list);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'FillInFontList'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: NoiseVector of class  ScriptInterface */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_ScriptInterface_NoiseVector00
static int tolua_VANU_VANU_ScriptInterface_NoiseVector00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"ScriptInterface",0,&tolua_err) ||
     (tolua_isvaluenil(tolua_S,2,&tolua_err) || !tolua_isusertype(tolua_S,2,"QE_Vector3",0,&tolua_err)) ||
     !tolua_isnumber(tolua_S,3,0,&tolua_err) ||
     !tolua_isnumber(tolua_S,4,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,5,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  ScriptInterface* self = (ScriptInterface*)  tolua_tousertype(tolua_S,1,0);
  QE_Vector3* vec = ((QE_Vector3*)  tolua_tousertype(tolua_S,2,0));
  float amplitude = ((float)  tolua_tonumber(tolua_S,3,0));
  float frequency = ((float)  tolua_tonumber(tolua_S,4,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'NoiseVector'", NULL);
#endif
  {
   QE_Vector3 tolua_ret = (QE_Vector3)  self->NoiseVector(*vec,amplitude,frequency);
   {
#ifdef __cplusplus
    void* tolua_obj = Mtolua_new((QE_Vector3)(tolua_ret));
     tolua_pushusertype(tolua_S,tolua_obj,"QE_Vector3");
    tolua_register_gc(tolua_S,lua_gettop(tolua_S));
#else
    void* tolua_obj = tolua_copy(tolua_S,(void*)&tolua_ret,sizeof(QE_Vector3));
     tolua_pushusertype(tolua_S,tolua_obj,"QE_Vector3");
    tolua_register_gc(tolua_S,lua_gettop(tolua_S));
#endif
   }
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'NoiseVector'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: ImportEPS of class  ScriptInterface */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_ScriptInterface_ImportEPS00
static int tolua_VANU_VANU_ScriptInterface_ImportEPS00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"ScriptInterface",0,&tolua_err) ||
     !tolua_isstring(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  ScriptInterface* self = (ScriptInterface*)  tolua_tousertype(tolua_S,1,0);
  const char* path = ((const char*)  tolua_tostring(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'ImportEPS'", NULL);
#endif
  {
   self->ImportEPS(path);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'ImportEPS'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: SetBool of class  ScriptPrefs */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_ScriptPrefs_SetBool00
static int tolua_VANU_VANU_ScriptPrefs_SetBool00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"ScriptPrefs",0,&tolua_err) ||
     !tolua_isstring(tolua_S,2,0,&tolua_err) ||
     !tolua_isboolean(tolua_S,3,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,4,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  ScriptPrefs* self = (ScriptPrefs*)  tolua_tousertype(tolua_S,1,0);
  char* name = ((char*)  tolua_tostring(tolua_S,2,0));
  bool value = ((bool)  tolua_toboolean(tolua_S,3,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'SetBool'", NULL);
#endif
  {
   self->SetBool(name,value);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'SetBool'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: GetBool of class  ScriptPrefs */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_ScriptPrefs_GetBool00
static int tolua_VANU_VANU_ScriptPrefs_GetBool00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"ScriptPrefs",0,&tolua_err) ||
     !tolua_isstring(tolua_S,2,0,&tolua_err) ||
     !tolua_isboolean(tolua_S,3,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,4,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  ScriptPrefs* self = (ScriptPrefs*)  tolua_tousertype(tolua_S,1,0);
  char* name = ((char*)  tolua_tostring(tolua_S,2,0));
  bool def = ((bool)  tolua_toboolean(tolua_S,3,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'GetBool'", NULL);
#endif
  {
   bool tolua_ret = (bool)  self->GetBool(name,def);
   tolua_pushboolean(tolua_S,(bool)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'GetBool'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: SetInt of class  ScriptPrefs */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_ScriptPrefs_SetInt00
static int tolua_VANU_VANU_ScriptPrefs_SetInt00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"ScriptPrefs",0,&tolua_err) ||
     !tolua_isstring(tolua_S,2,0,&tolua_err) ||
     !tolua_isnumber(tolua_S,3,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,4,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  ScriptPrefs* self = (ScriptPrefs*)  tolua_tousertype(tolua_S,1,0);
  char* name = ((char*)  tolua_tostring(tolua_S,2,0));
  int value = ((int)  tolua_tonumber(tolua_S,3,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'SetInt'", NULL);
#endif
  {
   self->SetInt(name,value);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'SetInt'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: GetInt of class  ScriptPrefs */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_ScriptPrefs_GetInt00
static int tolua_VANU_VANU_ScriptPrefs_GetInt00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"ScriptPrefs",0,&tolua_err) ||
     !tolua_isstring(tolua_S,2,0,&tolua_err) ||
     !tolua_isnumber(tolua_S,3,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,4,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  ScriptPrefs* self = (ScriptPrefs*)  tolua_tousertype(tolua_S,1,0);
  char* name = ((char*)  tolua_tostring(tolua_S,2,0));
  int def = ((int)  tolua_tonumber(tolua_S,3,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'GetInt'", NULL);
#endif
  {
   int tolua_ret = (int)  self->GetInt(name,def);
   tolua_pushnumber(tolua_S,(lua_Number)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'GetInt'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: SetFloat of class  ScriptPrefs */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_ScriptPrefs_SetFloat00
static int tolua_VANU_VANU_ScriptPrefs_SetFloat00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"ScriptPrefs",0,&tolua_err) ||
     !tolua_isstring(tolua_S,2,0,&tolua_err) ||
     !tolua_isnumber(tolua_S,3,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,4,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  ScriptPrefs* self = (ScriptPrefs*)  tolua_tousertype(tolua_S,1,0);
  char* name = ((char*)  tolua_tostring(tolua_S,2,0));
  float value = ((float)  tolua_tonumber(tolua_S,3,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'SetFloat'", NULL);
#endif
  {
   self->SetFloat(name,value);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'SetFloat'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: GetFloat of class  ScriptPrefs */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_ScriptPrefs_GetFloat00
static int tolua_VANU_VANU_ScriptPrefs_GetFloat00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"ScriptPrefs",0,&tolua_err) ||
     !tolua_isstring(tolua_S,2,0,&tolua_err) ||
     !tolua_isnumber(tolua_S,3,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,4,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  ScriptPrefs* self = (ScriptPrefs*)  tolua_tousertype(tolua_S,1,0);
  char* name = ((char*)  tolua_tostring(tolua_S,2,0));
  float def = ((float)  tolua_tonumber(tolua_S,3,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'GetFloat'", NULL);
#endif
  {
   float tolua_ret = (float)  self->GetFloat(name,def);
   tolua_pushnumber(tolua_S,(lua_Number)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'GetFloat'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: SetString of class  ScriptPrefs */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_ScriptPrefs_SetString00
static int tolua_VANU_VANU_ScriptPrefs_SetString00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"ScriptPrefs",0,&tolua_err) ||
     !tolua_isstring(tolua_S,2,0,&tolua_err) ||
     !tolua_isstring(tolua_S,3,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,4,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  ScriptPrefs* self = (ScriptPrefs*)  tolua_tousertype(tolua_S,1,0);
  char* name = ((char*)  tolua_tostring(tolua_S,2,0));
  char* value = ((char*)  tolua_tostring(tolua_S,3,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'SetString'", NULL);
#endif
  {
   self->SetString(name,value);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'SetString'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: GetString of class  ScriptPrefs */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_ScriptPrefs_GetString00
static int tolua_VANU_VANU_ScriptPrefs_GetString00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"ScriptPrefs",0,&tolua_err) ||
     !tolua_isstring(tolua_S,2,0,&tolua_err) ||
     !tolua_isstring(tolua_S,3,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,4,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  ScriptPrefs* self = (ScriptPrefs*)  tolua_tousertype(tolua_S,1,0);
  char* name = ((char*)  tolua_tostring(tolua_S,2,0));
  char* def = ((char*)  tolua_tostring(tolua_S,3,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'GetString'", NULL);
#endif
  {
   char* tolua_ret = (char*)  self->GetString(name,def);
   tolua_pushstring(tolua_S,(const char*)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'GetString'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* Open function */
TOLUA_API int tolua_VANU_open (lua_State* tolua_S)
{
 tolua_open(tolua_S);
 tolua_reg_types(tolua_S);
 tolua_module(tolua_S,NULL,0);
 tolua_beginmodule(tolua_S,NULL);
  tolua_module(tolua_S,"VANU",0);
  tolua_beginmodule(tolua_S,"VANU");
   tolua_cclass(tolua_S,"XGraphics","XGraphics","QE_Graphics",NULL);
   tolua_beginmodule(tolua_S,"XGraphics");
   tolua_endmodule(tolua_S);
   tolua_cclass(tolua_S,"VanuView","VanuView","",NULL);
   tolua_beginmodule(tolua_S,"VanuView");
   tolua_endmodule(tolua_S);
   tolua_constant(tolua_S,"MSG_BASE",MSG_BASE);
   tolua_cclass(tolua_S,"MouseEvent","MouseEvent","",NULL);
   tolua_beginmodule(tolua_S,"MouseEvent");
    tolua_variable(tolua_S,"view",tolua_get_MouseEvent_view_ptr,tolua_set_MouseEvent_view_ptr);
    tolua_variable(tolua_S,"pt",tolua_get_MouseEvent_pt,tolua_set_MouseEvent_pt);
    tolua_variable(tolua_S,"startPt",tolua_get_MouseEvent_startPt,tolua_set_MouseEvent_startPt);
    tolua_variable(tolua_S,"vec",tolua_get_MouseEvent_vec,tolua_set_MouseEvent_vec);
    tolua_variable(tolua_S,"startVec",tolua_get_MouseEvent_startVec,tolua_set_MouseEvent_startVec);
    tolua_variable(tolua_S,"shiftKey",tolua_get_MouseEvent_shiftKey,tolua_set_MouseEvent_shiftKey);
    tolua_variable(tolua_S,"ctrlKey",tolua_get_MouseEvent_ctrlKey,tolua_set_MouseEvent_ctrlKey);
    tolua_variable(tolua_S,"altKey",tolua_get_MouseEvent_altKey,tolua_set_MouseEvent_altKey);
    tolua_variable(tolua_S,"penPressure",tolua_get_MouseEvent_penPressure,tolua_set_MouseEvent_penPressure);
   tolua_endmodule(tolua_S);
   tolua_cclass(tolua_S,"KeyEvent","KeyEvent","",NULL);
   tolua_beginmodule(tolua_S,"KeyEvent");
    tolua_variable(tolua_S,"view",tolua_get_KeyEvent_view_ptr,tolua_set_KeyEvent_view_ptr);
    tolua_variable(tolua_S,"keyCode",tolua_get_KeyEvent_keyCode,tolua_set_KeyEvent_keyCode);
    tolua_variable(tolua_S,"shiftKey",tolua_get_KeyEvent_shiftKey,tolua_set_KeyEvent_shiftKey);
    tolua_variable(tolua_S,"ctrlKey",tolua_get_KeyEvent_ctrlKey,tolua_set_KeyEvent_ctrlKey);
    tolua_variable(tolua_S,"altKey",tolua_get_KeyEvent_altKey,tolua_set_KeyEvent_altKey);
   tolua_endmodule(tolua_S);
   tolua_cclass(tolua_S,"QE_FontPreview","QE_FontPreview","QE_View",NULL);
   tolua_beginmodule(tolua_S,"QE_FontPreview");
   tolua_endmodule(tolua_S);
   tolua_cclass(tolua_S,"QE_MeshPreview","QE_MeshPreview","QE_View",NULL);
   tolua_beginmodule(tolua_S,"QE_MeshPreview");
   tolua_endmodule(tolua_S);
   tolua_constant(tolua_S,"CHANNEL_UNKNOWN",CHANNEL_UNKNOWN);
   tolua_constant(tolua_S,"CHANNEL_VAL",CHANNEL_VAL);
   tolua_constant(tolua_S,"CHANNEL_VEC2",CHANNEL_VEC2);
   tolua_constant(tolua_S,"CHANNEL_COLOR",CHANNEL_COLOR);
   tolua_constant(tolua_S,"CHANNEL_BOOL",CHANNEL_BOOL);
   tolua_constant(tolua_S,"CHANNEL_STRING",CHANNEL_STRING);
   tolua_constant(tolua_S,"CHANNEL_VEC3",CHANNEL_VEC3);
   tolua_constant(tolua_S,"INTERP_LINEAR",INTERP_LINEAR);
   tolua_constant(tolua_S,"INTERP_SMOOTH",INTERP_SMOOTH);
   tolua_constant(tolua_S,"INTERP_EASE",INTERP_EASE);
   tolua_constant(tolua_S,"INTERP_STEP",INTERP_STEP);
   tolua_constant(tolua_S,"INTERP_NOISY",INTERP_NOISY);
   tolua_constant(tolua_S,"INTERP_CYCLE",INTERP_CYCLE);
   tolua_constant(tolua_S,"INTERP_POSE",INTERP_POSE);
   tolua_cclass(tolua_S,"AnimChannel","AnimChannel","",NULL);
   tolua_beginmodule(tolua_S,"AnimChannel");
   tolua_endmodule(tolua_S);
   tolua_cclass(tolua_S,"AnimVal","AnimVal","AnimChannel",NULL);
   tolua_beginmodule(tolua_S,"AnimVal");
   tolua_endmodule(tolua_S);
   tolua_cclass(tolua_S,"AnimVec2","AnimVec2","AnimChannel",NULL);
   tolua_beginmodule(tolua_S,"AnimVec2");
   tolua_endmodule(tolua_S);
   tolua_cclass(tolua_S,"AnimColor","AnimColor","AnimChannel",NULL);
   tolua_beginmodule(tolua_S,"AnimColor");
   tolua_endmodule(tolua_S);
   tolua_cclass(tolua_S,"AnimBool","AnimBool","AnimChannel",NULL);
   tolua_beginmodule(tolua_S,"AnimBool");
   tolua_endmodule(tolua_S);
   tolua_cclass(tolua_S,"AnimString","AnimString","AnimChannel",NULL);
   tolua_beginmodule(tolua_S,"AnimString");
   tolua_endmodule(tolua_S);
   tolua_cclass(tolua_S,"AnimVec3","AnimVec3","AnimChannel",NULL);
   tolua_beginmodule(tolua_S,"AnimVec3");
   tolua_endmodule(tolua_S);
   tolua_constant(tolua_S,"LT_UNKNOWN",LT_UNKNOWN);
   tolua_constant(tolua_S,"LT_VECTOR",LT_VECTOR);
   tolua_constant(tolua_S,"LT_IMAGE",LT_IMAGE);
   tolua_constant(tolua_S,"LT_GROUP",LT_GROUP);
   tolua_constant(tolua_S,"LT_BONE",LT_BONE);
   tolua_constant(tolua_S,"LT_SWITCH",LT_SWITCH);
   tolua_constant(tolua_S,"LT_PARTICLE",LT_PARTICLE);
   tolua_constant(tolua_S,"LT_NOTE",LT_NOTE);
   tolua_constant(tolua_S,"LT_3D",LT_3D);
   tolua_constant(tolua_S,"MM_MASKED",MM_MASKED);
   tolua_constant(tolua_S,"MM_NOTMASKED",MM_NOTMASKED);
   tolua_constant(tolua_S,"MM_ADD_MASK",MM_ADD_MASK);
   tolua_constant(tolua_S,"MM_SUB_MASK",MM_SUB_MASK);
   tolua_constant(tolua_S,"MM_ADD_MASK_INVIS",MM_ADD_MASK_INVIS);
   tolua_constant(tolua_S,"MM_SUB_MASK_INVIS",MM_SUB_MASK_INVIS);
   tolua_constant(tolua_S,"MM_CLEAR_ADD_MASK",MM_CLEAR_ADD_MASK);
   tolua_constant(tolua_S,"BM_NORMAL",BM_NORMAL);
   tolua_constant(tolua_S,"BM_MULTIPLY",BM_MULTIPLY);
   tolua_constant(tolua_S,"BM_SCREEN",BM_SCREEN);
   tolua_constant(tolua_S,"BM_OVERLAY",BM_OVERLAY);
   tolua_constant(tolua_S,"BM_ADD",BM_ADD);
   tolua_constant(tolua_S,"BM_DIFFERENCE",BM_DIFFERENCE);
   tolua_constant(tolua_S,"BM_HUE",BM_HUE);
   tolua_constant(tolua_S,"BM_SATURATION",BM_SATURATION);
   tolua_constant(tolua_S,"BM_COLOR",BM_COLOR);
   tolua_constant(tolua_S,"BM_LUMINOSITY",BM_LUMINOSITY);
   #ifdef __cplusplus
   tolua_cclass(tolua_S,"VanuLayer","VanuLayer","",tolua_collect_VanuLayer);
   #else
   tolua_cclass(tolua_S,"VanuLayer","VanuLayer","",NULL);
   #endif
   tolua_beginmodule(tolua_S,"VanuLayer");
    tolua_function(tolua_S,"new",tolua_VANU_VANU_VanuLayer_new00);
    tolua_function(tolua_S,"new_local",tolua_VANU_VANU_VanuLayer_new00_local);
    tolua_function(tolua_S,".call",tolua_VANU_VANU_VanuLayer_new00_local);
    tolua_function(tolua_S,"delete",tolua_VANU_VANU_VanuLayer_delete00);
   tolua_endmodule(tolua_S);
   tolua_cclass(tolua_S,"ImageLayer","ImageLayer","VanuLayer",NULL);
   tolua_beginmodule(tolua_S,"ImageLayer");
   tolua_endmodule(tolua_S);
   tolua_constant(tolua_S,"GROUP_MASK_NONE",GROUP_MASK_NONE);
   tolua_constant(tolua_S,"GROUP_MASK_SHOW_ALL",GROUP_MASK_SHOW_ALL);
   tolua_constant(tolua_S,"GROUP_MASK_HIDE_ALL",GROUP_MASK_HIDE_ALL);
   tolua_cclass(tolua_S,"GroupLayer","GroupLayer","VanuLayer",NULL);
   tolua_beginmodule(tolua_S,"GroupLayer");
   tolua_endmodule(tolua_S);
   tolua_cclass(tolua_S,"SwitchLayer","SwitchLayer","GroupLayer",NULL);
   tolua_beginmodule(tolua_S,"SwitchLayer");
   tolua_endmodule(tolua_S);
   tolua_cclass(tolua_S,"ParticleLayer","ParticleLayer","GroupLayer",NULL);
   tolua_beginmodule(tolua_S,"ParticleLayer");
   tolua_endmodule(tolua_S);
   tolua_cclass(tolua_S,"Mesh3DLayer","Mesh3DLayer","VanuLayer",NULL);
   tolua_beginmodule(tolua_S,"Mesh3DLayer");
   tolua_endmodule(tolua_S);
   tolua_cclass(tolua_S,"VanuDoc","VanuDoc","",NULL);
   tolua_beginmodule(tolua_S,"VanuDoc");
   tolua_endmodule(tolua_S);
   tolua_constant(tolua_S,"SMOOTH",SMOOTH);
   tolua_constant(tolua_S,"PEAKED",PEAKED);
   tolua_cclass(tolua_S,"M_Point","M_Point","",NULL);
   tolua_beginmodule(tolua_S,"M_Point");
   tolua_endmodule(tolua_S);
   tolua_cclass(tolua_S,"M_Curve","M_Curve","",NULL);
   tolua_beginmodule(tolua_S,"M_Curve");
   tolua_endmodule(tolua_S);
   tolua_cclass(tolua_S,"M_Style","M_Style","",NULL);
   tolua_beginmodule(tolua_S,"M_Style");
   tolua_endmodule(tolua_S);
   tolua_cclass(tolua_S,"M_Shape","M_Shape","",NULL);
   tolua_beginmodule(tolua_S,"M_Shape");
   tolua_endmodule(tolua_S);
   tolua_cclass(tolua_S,"M_PointGroup","M_PointGroup","",NULL);
   tolua_beginmodule(tolua_S,"M_PointGroup");
   tolua_endmodule(tolua_S);
   tolua_cclass(tolua_S,"M_Mesh","M_Mesh","",NULL);
   tolua_beginmodule(tolua_S,"M_Mesh");
   tolua_endmodule(tolua_S);
   tolua_constant(tolua_S,"FLEXI_BINDING",FLEXI_BINDING);
   tolua_constant(tolua_S,"REGION_BINDING",REGION_BINDING);
   tolua_cclass(tolua_S,"M_Bone","M_Bone","",NULL);
   tolua_beginmodule(tolua_S,"M_Bone");
   tolua_endmodule(tolua_S);
   tolua_cclass(tolua_S,"M_Skeleton","M_Skeleton","",NULL);
   tolua_beginmodule(tolua_S,"M_Skeleton");
   tolua_endmodule(tolua_S);
   tolua_cclass(tolua_S,"M_Face3D","M_Face3D","",NULL);
   tolua_beginmodule(tolua_S,"M_Face3D");
   tolua_endmodule(tolua_S);
   tolua_cclass(tolua_S,"M_Material3D","M_Material3D","",NULL);
   tolua_beginmodule(tolua_S,"M_Material3D");
   tolua_endmodule(tolua_S);
   tolua_cclass(tolua_S,"M_Mesh3D","M_Mesh3D","",NULL);
   tolua_beginmodule(tolua_S,"M_Mesh3D");
   tolua_endmodule(tolua_S);
   tolua_function(tolua_S,"Redraw",tolua_VANU_VANU_Redraw00);
   tolua_function(tolua_S,"NewKeyframe",tolua_VANU_VANU_NewKeyframe00);
   tolua_cclass(tolua_S,"ScriptInterface","ScriptInterface","",NULL);
   tolua_beginmodule(tolua_S,"ScriptInterface");
    tolua_variable(tolua_S,"frame",tolua_get_ScriptInterface_frame,tolua_set_ScriptInterface_frame);
    tolua_variable(tolua_S,"document",tolua_get_ScriptInterface_document_ptr,tolua_set_ScriptInterface_document_ptr);
    tolua_variable(tolua_S,"layer",tolua_get_ScriptInterface_layer_ptr,tolua_set_ScriptInterface_layer_ptr);
    tolua_variable(tolua_S,"view",tolua_get_ScriptInterface_view_ptr,tolua_set_ScriptInterface_view_ptr);
    tolua_variable(tolua_S,"gridOn",tolua_get_ScriptInterface_gridOn,tolua_set_ScriptInterface_gridOn);
    tolua_variable(tolua_S,"gridSize",tolua_get_ScriptInterface_gridSize,tolua_set_ScriptInterface_gridSize);
    tolua_function(tolua_S,"Click",tolua_VANU_VANU_ScriptInterface_Click00);
    tolua_function(tolua_S,"SetCurFrame",tolua_VANU_VANU_ScriptInterface_SetCurFrame00);
    tolua_function(tolua_S,"UpdateUI",tolua_VANU_VANU_ScriptInterface_UpdateUI00);
    tolua_function(tolua_S,"NewKeyframe",tolua_VANU_VANU_ScriptInterface_NewKeyframe00);
    tolua_function(tolua_S,"UpdateSelectedChannels",tolua_VANU_VANU_ScriptInterface_UpdateSelectedChannels00);
    tolua_function(tolua_S,"SetSelLayer",tolua_VANU_VANU_ScriptInterface_SetSelLayer00);
    tolua_function(tolua_S,"CreateNewLayer",tolua_VANU_VANU_ScriptInterface_CreateNewLayer00);
    tolua_function(tolua_S,"DuplicateLayer",tolua_VANU_VANU_ScriptInterface_DuplicateLayer00);
    tolua_function(tolua_S,"PlaceLayerInGroup",tolua_VANU_VANU_ScriptInterface_PlaceLayerInGroup00);
    tolua_function(tolua_S,"PlaceLayerBehindAnother",tolua_VANU_VANU_ScriptInterface_PlaceLayerBehindAnother00);
    tolua_function(tolua_S,"LayerAsImage",tolua_VANU_VANU_ScriptInterface_LayerAsImage00);
    tolua_function(tolua_S,"LayerAsGroup",tolua_VANU_VANU_ScriptInterface_LayerAsGroup00);
    tolua_function(tolua_S,"LayerAsSwitch",tolua_VANU_VANU_ScriptInterface_LayerAsSwitch00);
    tolua_function(tolua_S,"LayerAsParticle",tolua_VANU_VANU_ScriptInterface_LayerAsParticle00);
    tolua_function(tolua_S,"LayerAs3D",tolua_VANU_VANU_ScriptInterface_LayerAs3D00);
    tolua_function(tolua_S,"Mesh",tolua_VANU_VANU_ScriptInterface_Mesh00);
    tolua_function(tolua_S,"SnapToGrid",tolua_VANU_VANU_ScriptInterface_SnapToGrid00);
    tolua_function(tolua_S,"AddPointKeyframe",tolua_VANU_VANU_ScriptInterface_AddPointKeyframe00);
    tolua_function(tolua_S,"CreateShape",tolua_VANU_VANU_ScriptInterface_CreateShape00);
    tolua_function(tolua_S,"NewShapeLineWidth",tolua_VANU_VANU_ScriptInterface_NewShapeLineWidth00);
    tolua_function(tolua_S,"InsertText",tolua_VANU_VANU_ScriptInterface_InsertText00);
    tolua_function(tolua_S,"Skeleton",tolua_VANU_VANU_ScriptInterface_Skeleton00);
    tolua_function(tolua_S,"ParentSkeleton",tolua_VANU_VANU_ScriptInterface_ParentSkeleton00);
    tolua_function(tolua_S,"UpdateBonePointSelection",tolua_VANU_VANU_ScriptInterface_UpdateBonePointSelection00);
    tolua_function(tolua_S,"Mesh3D",tolua_VANU_VANU_ScriptInterface_Mesh3D00);
    tolua_function(tolua_S,"SetSoundtrack",tolua_VANU_VANU_ScriptInterface_SetSoundtrack00);
    tolua_function(tolua_S,"BeginAudioExtraction",tolua_VANU_VANU_ScriptInterface_BeginAudioExtraction00);
    tolua_function(tolua_S,"GetAudioAmplitude",tolua_VANU_VANU_ScriptInterface_GetAudioAmplitude00);
    tolua_function(tolua_S,"GetAudioRMSAmplitude",tolua_VANU_VANU_ScriptInterface_GetAudioRMSAmplitude00);
    tolua_function(tolua_S,"GetAudioMaxAmplitude",tolua_VANU_VANU_ScriptInterface_GetAudioMaxAmplitude00);
    tolua_function(tolua_S,"EndAudioExtraction",tolua_VANU_VANU_ScriptInterface_EndAudioExtraction00);
    tolua_function(tolua_S,"PixelToDoc",tolua_VANU_VANU_ScriptInterface_PixelToDoc00);
    tolua_function(tolua_S,"DocToPixel",tolua_VANU_VANU_ScriptInterface_DocToPixel00);
    tolua_function(tolua_S,"CountPoints",tolua_VANU_VANU_ScriptInterface_CountPoints00);
    tolua_function(tolua_S,"CountSelectedPoints",tolua_VANU_VANU_ScriptInterface_CountSelectedPoints00);
    tolua_function(tolua_S,"CountCurves",tolua_VANU_VANU_ScriptInterface_CountCurves00);
    tolua_function(tolua_S,"CountEdges",tolua_VANU_VANU_ScriptInterface_CountEdges00);
    tolua_function(tolua_S,"CountSelectedEdges",tolua_VANU_VANU_ScriptInterface_CountSelectedEdges00);
    tolua_function(tolua_S,"CountShapes",tolua_VANU_VANU_ScriptInterface_CountShapes00);
    tolua_function(tolua_S,"CountSelectedShapes",tolua_VANU_VANU_ScriptInterface_CountSelectedShapes00);
    tolua_function(tolua_S,"CountBones",tolua_VANU_VANU_ScriptInterface_CountBones00);
    tolua_function(tolua_S,"CountSelectedBones",tolua_VANU_VANU_ScriptInterface_CountSelectedBones00);
    tolua_function(tolua_S,"FillInFontList",tolua_VANU_VANU_ScriptInterface_FillInFontList00);
    tolua_function(tolua_S,"NoiseVector",tolua_VANU_VANU_ScriptInterface_NoiseVector00);
    tolua_function(tolua_S,"ImportEPS",tolua_VANU_VANU_ScriptInterface_ImportEPS00);
   tolua_endmodule(tolua_S);
   tolua_cclass(tolua_S,"ScriptPrefs","ScriptPrefs","",NULL);
   tolua_beginmodule(tolua_S,"ScriptPrefs");
    tolua_function(tolua_S,"SetBool",tolua_VANU_VANU_ScriptPrefs_SetBool00);
    tolua_function(tolua_S,"GetBool",tolua_VANU_VANU_ScriptPrefs_GetBool00);
    tolua_function(tolua_S,"SetInt",tolua_VANU_VANU_ScriptPrefs_SetInt00);
    tolua_function(tolua_S,"GetInt",tolua_VANU_VANU_ScriptPrefs_GetInt00);
    tolua_function(tolua_S,"SetFloat",tolua_VANU_VANU_ScriptPrefs_SetFloat00);
    tolua_function(tolua_S,"GetFloat",tolua_VANU_VANU_ScriptPrefs_GetFloat00);
    tolua_function(tolua_S,"SetString",tolua_VANU_VANU_ScriptPrefs_SetString00);
    tolua_function(tolua_S,"GetString",tolua_VANU_VANU_ScriptPrefs_GetString00);
   tolua_endmodule(tolua_S);
  tolua_endmodule(tolua_S);
 tolua_endmodule(tolua_S);
 return 1;
}


#if defined(LUA_VERSION_NUM) && LUA_VERSION_NUM >= 501
 TOLUA_API int luaopen_VANU (lua_State* tolua_S) {
 return tolua_VANU_open(tolua_S);
};
#endif

