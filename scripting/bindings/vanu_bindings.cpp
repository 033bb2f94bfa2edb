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
#include "scripting/scriptprefs.h"

/* function to release collected object via destructor */
#ifdef __cplusplus

static int tolua_collect_VanuLayer (lua_State* tolua_S)
{
 VanuLayer* self = (VanuLayer*) tolua_tousertype(tolua_S,1,0);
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
 tolua_usertype(tolua_S,"M_Point");
 tolua_usertype(tolua_S,"M_Material3D");
 tolua_usertype(tolua_S,"M_Face3D");
 tolua_usertype(tolua_S,"ScriptPrefs");
 tolua_usertype(tolua_S,"ScriptInterface");
 tolua_usertype(tolua_S,"M_Mesh3D");
 tolua_usertype(tolua_S,"AnimBool");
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
   tolua_cclass(tolua_S,"ScriptInterface","ScriptInterface","",NULL);
   tolua_beginmodule(tolua_S,"ScriptInterface");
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

