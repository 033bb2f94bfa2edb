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
#include "core/qe_memorystream.h"
#include "lib_vanu/animchannel.h"
#include "lib_vanu/animinterp.h"
#include "lib_vanu/animstring.h"
#include "lib_vanu/animvec2.h"
#include "lib_vanu/grouplayer.h"
#include "lib_vanu/imagelayer.h"
#include "lib_vanu/mesh3dlayer.h"
#include "lib_vanu/particlelayer.h"
#include "lib_vanu/switchlayer.h"
#include "lib_vanu/vanudoc.h"
#include "lib_vanu/m_bone.h"
#include "lib_vanu/m_curve.h"
#include "lib_vanu/m_mesh.h"
#include "lib_vanu/m_mesh3d.h"
#include "lib_vanu/m_point.h"
#include "lib_vanu/m_pointgroup.h"
#include "lib_vanu/m_shape.h"
#include "lib_vanu/m_style.h"
#include "lib_vanu/m_skeleton.h"
#include "lib_vanu/vanulayer.h"
#include "scripting/bindings/binding_support.h"
#include "scripting/bindings/vanu_module.h"
#include "scripting/bindings/vanu_operations.h"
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

static int tolua_collect_QE_ColorVector (lua_State* tolua_S)
{
 QE_ColorVector* self = (QE_ColorVector*) tolua_tousertype(tolua_S,1,0);
	Mtolua_delete(self);
	return 0;
}

static int tolua_collect_rgb_color (lua_State* tolua_S)
{
 rgb_color* self = (rgb_color*) tolua_tousertype(tolua_S,1,0);
	Mtolua_delete(self);
	return 0;
}

static int tolua_collect_QE_MemoryStream (lua_State* tolua_S)
{
 QE_MemoryStream* self = (QE_MemoryStream*) tolua_tousertype(tolua_S,1,0);
	Mtolua_delete(self);
	return 0;
}

static int tolua_collect_QE_Vector3 (lua_State* tolua_S)
{
 QE_Vector3* self = (QE_Vector3*) tolua_tousertype(tolua_S,1,0);
	Mtolua_delete(self);
	return 0;
}

static int tolua_collect_QE_Vector2 (lua_State* tolua_S)
{
 QE_Vector2* self = (QE_Vector2*) tolua_tousertype(tolua_S,1,0);
	Mtolua_delete(self);
	return 0;
}
#endif


/* function to register type */
static void tolua_reg_types (lua_State* tolua_S)
{
 tolua_usertype(tolua_S,"VanuLayer");
 tolua_usertype(tolua_S,"QE_Graphics");
 tolua_usertype(tolua_S,"AnimColor");
 tolua_usertype(tolua_S,"QE_MemoryStream");
 tolua_usertype(tolua_S,"VanuDoc");
 tolua_usertype(tolua_S,"M_Shape");
 tolua_usertype(tolua_S,"M_Mesh");
 tolua_usertype(tolua_S,"XGraphics");
 tolua_usertype(tolua_S,"ParticleLayer");
 tolua_usertype(tolua_S,"AnimVec3");
 tolua_usertype(tolua_S,"QE_Matrix");
 tolua_usertype(tolua_S,"M_Mesh3D");
 tolua_usertype(tolua_S,"ImageLayer");
 tolua_usertype(tolua_S,"M_Bone");
 tolua_usertype(tolua_S,"AnimBool");
 tolua_usertype(tolua_S,"Mesh3DLayer");
 tolua_usertype(tolua_S,"M_Skeleton");
 tolua_usertype(tolua_S,"M_Style");
 tolua_usertype(tolua_S,"QE_ColorVector");
 tolua_usertype(tolua_S,"AnimChannel");
 tolua_usertype(tolua_S,"ScriptPrefs");
 tolua_usertype(tolua_S,"M_Point");
 tolua_usertype(tolua_S,"M_Material3D");
 tolua_usertype(tolua_S,"QE_TextList");
 tolua_usertype(tolua_S,"M_Face3D");
 tolua_usertype(tolua_S,"VanuView");
 tolua_usertype(tolua_S,"ScriptInterface");
 tolua_usertype(tolua_S,"AnimString");
 tolua_usertype(tolua_S,"QE_Vector3");
 tolua_usertype(tolua_S,"M_PointGroup");
 tolua_usertype(tolua_S,"AnimVec2");
 tolua_usertype(tolua_S,"AnimVal");
 tolua_usertype(tolua_S,"SwitchLayer");
 tolua_usertype(tolua_S,"QE_String");
 tolua_usertype(tolua_S,"M_Curve");
 tolua_usertype(tolua_S,"rgb_color");
 tolua_usertype(tolua_S,"GroupLayer");
 tolua_usertype(tolua_S,"QE_Vector2");
}

/* method: ChannelType of class  AnimChannel */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_AnimChannel_ChannelType00
static int tolua_VANU_VANU_AnimChannel_ChannelType00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"AnimChannel",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  AnimChannel* self = (AnimChannel*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'ChannelType'", NULL);
#endif
  {
   int tolua_ret = (int)  self->ChannelType();
   tolua_pushnumber(tolua_S,(lua_Number)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'ChannelType'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: CountKeys of class  AnimChannel */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_AnimChannel_CountKeys00
static int tolua_VANU_VANU_AnimChannel_CountKeys00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"AnimChannel",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  AnimChannel* self = (AnimChannel*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'CountKeys'", NULL);
#endif
  {
   int tolua_ret = (int)  self->CountKeys();
   tolua_pushnumber(tolua_S,(lua_Number)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'CountKeys'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: Duration of class  AnimChannel */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_AnimChannel_Duration00
static int tolua_VANU_VANU_AnimChannel_Duration00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"AnimChannel",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  AnimChannel* self = (AnimChannel*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'Duration'", NULL);
#endif
  {
   int tolua_ret = (int)  self->Duration();
   tolua_pushnumber(tolua_S,(lua_Number)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'Duration'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: Clear of class  AnimChannel */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_AnimChannel_Clear00
static int tolua_VANU_VANU_AnimChannel_Clear00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"AnimChannel",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  AnimChannel* self = (AnimChannel*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'Clear'", NULL);
#endif
  {
   self->Clear();
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'Clear'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: StoreValue of class  AnimChannel */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_AnimChannel_StoreValue00
static int tolua_VANU_VANU_AnimChannel_StoreValue00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"AnimChannel",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  AnimChannel* self = (AnimChannel*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'StoreValue'", NULL);
#endif
  {
   self->StoreValue();
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'StoreValue'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: AddKey of class  AnimChannel */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_AnimChannel_AddKey00
static int tolua_VANU_VANU_AnimChannel_AddKey00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"AnimChannel",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  AnimChannel* self = (AnimChannel*)  tolua_tousertype(tolua_S,1,0);
  int frame = 0;
  if (!FrameArgument(tolua_S,2,0,"AnimChannel:AddKey",&frame)) return 0;
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'AddKey'", NULL);
#endif
  {
   self->AddKey(frame);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'AddKey'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: Reset of class  AnimChannel */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_AnimChannel_Reset00
static int tolua_VANU_VANU_AnimChannel_Reset00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"AnimChannel",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  AnimChannel* self = (AnimChannel*)  tolua_tousertype(tolua_S,1,0);
  int frame = 0;
  if (!FrameArgument(tolua_S,2,0,"AnimChannel:Reset",&frame)) return 0;
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'Reset'", NULL);
#endif
  {
   self->Reset(frame);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'Reset'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: HasKey of class  AnimChannel */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_AnimChannel_HasKey00
static int tolua_VANU_VANU_AnimChannel_HasKey00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"AnimChannel",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  AnimChannel* self = (AnimChannel*)  tolua_tousertype(tolua_S,1,0);
  int frame = 0;
  if (!FrameArgument(tolua_S,2,0,"AnimChannel:HasKey",&frame)) return 0;
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'HasKey'", NULL);
#endif
  {
   bool tolua_ret = (bool)  self->HasKey(frame);
   tolua_pushboolean(tolua_S,(bool)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'HasKey'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: GetClosestKeyID of class  AnimChannel */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_AnimChannel_GetClosestKeyID00
static int tolua_VANU_VANU_AnimChannel_GetClosestKeyID00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"AnimChannel",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  AnimChannel* self = (AnimChannel*)  tolua_tousertype(tolua_S,1,0);
  int frame = 0;
  if (!FrameArgument(tolua_S,2,0,"AnimChannel:GetClosestKeyID",&frame)) return 0;
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'GetClosestKeyID'", NULL);
#endif
  {
   int tolua_ret = (int)  self->GetClosestKeyID(frame);
   tolua_pushnumber(tolua_S,(lua_Number)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'GetClosestKeyID'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: DeleteKey of class  AnimChannel */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_AnimChannel_DeleteKey00
static int tolua_VANU_VANU_AnimChannel_DeleteKey00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"AnimChannel",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  AnimChannel* self = (AnimChannel*)  tolua_tousertype(tolua_S,1,0);
  int frame = 0;
  if (!FrameArgument(tolua_S,2,0,"AnimChannel:DeleteKey",&frame)) return 0;
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'DeleteKey'", NULL);
#endif
  {
   self->DeleteKey(frame);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'DeleteKey'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: GetKeyWhen of class  AnimChannel */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_AnimChannel_GetKeyWhen00
static int tolua_VANU_VANU_AnimChannel_GetKeyWhen00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"AnimChannel",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  AnimChannel* self = (AnimChannel*)  tolua_tousertype(tolua_S,1,0);
  int id = 0;
  if (!IntArgument(tolua_S,2,0,"AnimChannel:GetKeyWhen",&id)) return 0;
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'GetKeyWhen'", NULL);
#endif
  {
   int tolua_ret = (int)  self->GetKeyWhen(id);
   tolua_pushnumber(tolua_S,(lua_Number)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'GetKeyWhen'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: SetKeyWhen of class  AnimChannel */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_AnimChannel_SetKeyWhen00
static int tolua_VANU_VANU_AnimChannel_SetKeyWhen00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"AnimChannel",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnumber(tolua_S,3,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,4,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  AnimChannel* self = (AnimChannel*)  tolua_tousertype(tolua_S,1,0);
  int id = 0;
  if (!IntArgument(tolua_S,2,0,"AnimChannel:SetKeyWhen",&id)) return 0;
  int frame = 0;
  if (!FrameArgument(tolua_S,3,0,"AnimChannel:SetKeyWhen",&frame)) return 0;
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'SetKeyWhen'", NULL);
#endif
  {
   self->SetKeyWhen(id,frame);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'SetKeyWhen'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: SetKeyInterp of class  AnimChannel */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_AnimChannel_SetKeyInterp00
static int tolua_VANU_VANU_AnimChannel_SetKeyInterp00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"AnimChannel",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnumber(tolua_S,3,0,&tolua_err) ||
     !tolua_isnumber(tolua_S,4,0,&tolua_err) ||
     !tolua_isnumber(tolua_S,5,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,6,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  AnimChannel* self = (AnimChannel*)  tolua_tousertype(tolua_S,1,0);
  int frame = 0;
  if (!FrameArgument(tolua_S,2,0,"AnimChannel:SetKeyInterp",&frame)) return 0;
  int interp = 0;
  if (!IntArgument(tolua_S,3,0,"AnimChannel:SetKeyInterp",&interp)) return 0;
  float p1 = ((float)  tolua_tonumber(tolua_S,4,0));
  float p2 = ((float)  tolua_tonumber(tolua_S,5,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'SetKeyInterp'", NULL);
#endif
  {
   self->SetKeyInterp(frame,interp,p1,p2);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'SetKeyInterp'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: SetKeyInterpByID of class  AnimChannel */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_AnimChannel_SetKeyInterpByID00
static int tolua_VANU_VANU_AnimChannel_SetKeyInterpByID00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"AnimChannel",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnumber(tolua_S,3,0,&tolua_err) ||
     !tolua_isnumber(tolua_S,4,0,&tolua_err) ||
     !tolua_isnumber(tolua_S,5,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,6,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  AnimChannel* self = (AnimChannel*)  tolua_tousertype(tolua_S,1,0);
  int id = 0;
  if (!IntArgument(tolua_S,2,0,"AnimChannel:SetKeyInterpByID",&id)) return 0;
  int interp = 0;
  if (!IntArgument(tolua_S,3,0,"AnimChannel:SetKeyInterpByID",&interp)) return 0;
  float p1 = ((float)  tolua_tonumber(tolua_S,4,0));
  float p2 = ((float)  tolua_tonumber(tolua_S,5,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'SetKeyInterpByID'", NULL);
#endif
  {
   self->SetKeyInterpByID(id,interp,p1,p2);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'SetKeyInterpByID'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: SetValue of class  AnimVal */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_AnimVal_SetValue00
static int tolua_VANU_VANU_AnimVal_SetValue00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"AnimVal",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnumber(tolua_S,3,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,4,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  AnimVal* self = (AnimVal*)  tolua_tousertype(tolua_S,1,0);
  int frame = 0;
  if (!FrameArgument(tolua_S,2,0,"AnimVal:SetValue",&frame)) return 0;
  float value = ((float)  tolua_tonumber(tolua_S,3,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'SetValue'", NULL);
#endif
  {
   self->SetValue(frame,value);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'SetValue'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: GetValue of class  AnimVal */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_AnimVal_GetValue00
static int tolua_VANU_VANU_AnimVal_GetValue00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"AnimVal",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  AnimVal* self = (AnimVal*)  tolua_tousertype(tolua_S,1,0);
  int frame = 0;
  if (!FrameArgument(tolua_S,2,0,"AnimVal:GetValue",&frame)) return 0;
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'GetValue'", NULL);
#endif
  {
   float tolua_ret = (float)  self->GetValue(frame);
   tolua_pushnumber(tolua_S,(lua_Number)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'GetValue'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* get function: value of class  AnimVal */
#ifndef TOLUA_DISABLE_tolua_get_AnimVal_value
static int tolua_get_AnimVal_value(lua_State* tolua_S)
{
  AnimVal* self = (AnimVal*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'value'",NULL);
#endif
  tolua_pushnumber(tolua_S,(lua_Number)self->value);
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: value of class  AnimVal */
#ifndef TOLUA_DISABLE_tolua_set_AnimVal_value
static int tolua_set_AnimVal_value(lua_State* tolua_S)
{
  AnimVal* self = (AnimVal*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'value'",NULL);
  if (!tolua_isnumber(tolua_S,2,0,&tolua_err))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  self->value = ((float)  tolua_tonumber(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* method: SetValue of class  AnimVec2 */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_AnimVec2_SetValue00
static int tolua_VANU_VANU_AnimVec2_SetValue00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"AnimVec2",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isusertype(tolua_S,3,"QE_Vector2",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,4,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  AnimVec2* self = (AnimVec2*)  tolua_tousertype(tolua_S,1,0);
  int frame = 0;
  if (!FrameArgument(tolua_S,2,0,"AnimVec2:SetValue",&frame)) return 0;
  QE_Vector2* value = ((QE_Vector2*)  tolua_tousertype(tolua_S,3,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'SetValue'", NULL);
#endif
  {
   SetValue(self,frame,value);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'SetValue'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: GetValue of class  AnimVec2 */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_AnimVec2_GetValue00
static int tolua_VANU_VANU_AnimVec2_GetValue00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"AnimVec2",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  AnimVec2* self = (AnimVec2*)  tolua_tousertype(tolua_S,1,0);
  int frame = 0;
  if (!FrameArgument(tolua_S,2,0,"AnimVec2:GetValue",&frame)) return 0;
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'GetValue'", NULL);
#endif
  {
   QE_Vector2 tolua_ret = (QE_Vector2)  self->GetValue(frame);
   {
#ifdef __cplusplus
    void* tolua_obj = Mtolua_new((QE_Vector2)(tolua_ret));
     tolua_pushusertype(tolua_S,tolua_obj,"QE_Vector2");
    tolua_register_gc(tolua_S,lua_gettop(tolua_S));
#else
    void* tolua_obj = tolua_copy(tolua_S,(void*)&tolua_ret,sizeof(QE_Vector2));
     tolua_pushusertype(tolua_S,tolua_obj,"QE_Vector2");
    tolua_register_gc(tolua_S,lua_gettop(tolua_S));
#endif
   }
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'GetValue'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* get function: value of class  AnimVec2 */
#ifndef TOLUA_DISABLE_tolua_get_AnimVec2_value
static int tolua_get_AnimVec2_value(lua_State* tolua_S)
{
  AnimVec2* self = (AnimVec2*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'value'",NULL);
#endif
   tolua_pushusertype(tolua_S,(void*)&self->value,"QE_Vector2");
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: value of class  AnimVec2 */
#ifndef TOLUA_DISABLE_tolua_set_AnimVec2_value
static int tolua_set_AnimVec2_value(lua_State* tolua_S)
{
  AnimVec2* self = (AnimVec2*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'value'",NULL);
  if ((tolua_isvaluenil(tolua_S,2,&tolua_err) || !tolua_isusertype(tolua_S,2,"QE_Vector2",0,&tolua_err)))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  self->value = *((QE_Vector2*)  tolua_tousertype(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* method: SetValue of class  AnimColor */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_AnimColor_SetValue00
static int tolua_VANU_VANU_AnimColor_SetValue00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"AnimColor",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isusertype(tolua_S,3,"QE_ColorVector",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,4,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  AnimColor* self = (AnimColor*)  tolua_tousertype(tolua_S,1,0);
  int frame = 0;
  if (!FrameArgument(tolua_S,2,0,"AnimColor:SetValue",&frame)) return 0;
  QE_ColorVector* value = ((QE_ColorVector*)  tolua_tousertype(tolua_S,3,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'SetValue'", NULL);
#endif
  {
   SetValue(self,frame,value);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'SetValue'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: SetValue of class  AnimColor */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_AnimColor_SetValue01
static int tolua_VANU_VANU_AnimColor_SetValue01(lua_State* tolua_S)
{
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"AnimColor",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isusertype(tolua_S,3,"rgb_color",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,4,&tolua_err)
 )
  goto tolua_lerror;
 else
 {
  AnimColor* self = (AnimColor*)  tolua_tousertype(tolua_S,1,0);
  int frame = 0;
  if (!FrameArgument(tolua_S,2,0,"AnimColor:SetValue",&frame)) return 0;
  rgb_color* value = ((rgb_color*)  tolua_tousertype(tolua_S,3,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'SetValue'", NULL);
#endif
  {
   SetValue(self,frame,value);
  }
 }
 return 0;
tolua_lerror:
 return tolua_VANU_VANU_AnimColor_SetValue00(tolua_S);
}
#endif //#ifndef TOLUA_DISABLE

/* method: GetValue of class  AnimColor */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_AnimColor_GetValue00
static int tolua_VANU_VANU_AnimColor_GetValue00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"AnimColor",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  AnimColor* self = (AnimColor*)  tolua_tousertype(tolua_S,1,0);
  int frame = 0;
  if (!FrameArgument(tolua_S,2,0,"AnimColor:GetValue",&frame)) return 0;
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'GetValue'", NULL);
#endif
  {
   QE_ColorVector tolua_ret = (QE_ColorVector)  self->GetValue(frame);
   {
#ifdef __cplusplus
    void* tolua_obj = Mtolua_new((QE_ColorVector)(tolua_ret));
     tolua_pushusertype(tolua_S,tolua_obj,"QE_ColorVector");
    tolua_register_gc(tolua_S,lua_gettop(tolua_S));
#else
    void* tolua_obj = tolua_copy(tolua_S,(void*)&tolua_ret,sizeof(QE_ColorVector));
     tolua_pushusertype(tolua_S,tolua_obj,"QE_ColorVector");
    tolua_register_gc(tolua_S,lua_gettop(tolua_S));
#endif
   }
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'GetValue'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* get function: value of class  AnimColor */
#ifndef TOLUA_DISABLE_tolua_get_AnimColor_value
static int tolua_get_AnimColor_value(lua_State* tolua_S)
{
  AnimColor* self = (AnimColor*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'value'",NULL);
#endif
   tolua_pushusertype(tolua_S,(void*)&self->value,"rgb_color");
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: value of class  AnimColor */
#ifndef TOLUA_DISABLE_tolua_set_AnimColor_value
static int tolua_set_AnimColor_value(lua_State* tolua_S)
{
  AnimColor* self = (AnimColor*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'value'",NULL);
  if ((tolua_isvaluenil(tolua_S,2,&tolua_err) || !tolua_isusertype(tolua_S,2,"rgb_color",0,&tolua_err)))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  self->value = *((rgb_color*)  tolua_tousertype(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* method: SetValue of class  AnimBool */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_AnimBool_SetValue00
static int tolua_VANU_VANU_AnimBool_SetValue00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"AnimBool",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isboolean(tolua_S,3,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,4,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  AnimBool* self = (AnimBool*)  tolua_tousertype(tolua_S,1,0);
  int frame = 0;
  if (!FrameArgument(tolua_S,2,0,"AnimBool:SetValue",&frame)) return 0;
  bool value = ((bool)  tolua_toboolean(tolua_S,3,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'SetValue'", NULL);
#endif
  {
   self->SetValue(frame,value);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'SetValue'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: GetValue of class  AnimBool */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_AnimBool_GetValue00
static int tolua_VANU_VANU_AnimBool_GetValue00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"AnimBool",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  AnimBool* self = (AnimBool*)  tolua_tousertype(tolua_S,1,0);
  int frame = 0;
  if (!FrameArgument(tolua_S,2,0,"AnimBool:GetValue",&frame)) return 0;
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'GetValue'", NULL);
#endif
  {
   bool tolua_ret = (bool)  self->GetValue(frame);
   tolua_pushboolean(tolua_S,(bool)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'GetValue'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* get function: value of class  AnimBool */
#ifndef TOLUA_DISABLE_tolua_get_AnimBool_value
static int tolua_get_AnimBool_value(lua_State* tolua_S)
{
  AnimBool* self = (AnimBool*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'value'",NULL);
#endif
  tolua_pushboolean(tolua_S,(bool)self->value);
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: value of class  AnimBool */
#ifndef TOLUA_DISABLE_tolua_set_AnimBool_value
static int tolua_set_AnimBool_value(lua_State* tolua_S)
{
  AnimBool* self = (AnimBool*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'value'",NULL);
  if (!tolua_isboolean(tolua_S,2,0,&tolua_err))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  self->value = ((bool)  tolua_toboolean(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* method: SetValue of class  AnimString */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_AnimString_SetValue00
static int tolua_VANU_VANU_AnimString_SetValue00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"AnimString",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isstring(tolua_S,3,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,4,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  AnimString* self = (AnimString*)  tolua_tousertype(tolua_S,1,0);
  int frame = 0;
  if (!FrameArgument(tolua_S,2,0,"AnimString:SetValue",&frame)) return 0;
  const char* value = ((const char*)  tolua_tostring(tolua_S,3,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'SetValue'", NULL);
#endif
  {
   self->SetValue(frame,value);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'SetValue'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: GetValue of class  AnimString */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_AnimString_GetValue00
static int tolua_VANU_VANU_AnimString_GetValue00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"AnimString",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  AnimString* self = (AnimString*)  tolua_tousertype(tolua_S,1,0);
  int frame = 0;
  if (!FrameArgument(tolua_S,2,0,"AnimString:GetValue",&frame)) return 0;
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'GetValue'", NULL);
#endif
  {
   const char* tolua_ret = (const char*)  self->GetValue(frame);
   tolua_pushstring(tolua_S,(const char*)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'GetValue'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* get function: value of class  AnimString */
#ifndef TOLUA_DISABLE_tolua_get_AnimString_value
static int tolua_get_AnimString_value(lua_State* tolua_S)
{
  AnimString* self = (AnimString*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'value'",NULL);
#endif
   tolua_pushusertype(tolua_S,(void*)&self->value,"QE_String");
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: value of class  AnimString */
#ifndef TOLUA_DISABLE_tolua_set_AnimString_value
static int tolua_set_AnimString_value(lua_State* tolua_S)
{
  AnimString* self = (AnimString*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'value'",NULL);
  if ((tolua_isvaluenil(tolua_S,2,&tolua_err) || !tolua_isusertype(tolua_S,2,"QE_String",0,&tolua_err)))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  self->value = *((QE_String*)  tolua_tousertype(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* method: SetValue of class  AnimVec3 */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_AnimVec3_SetValue00
static int tolua_VANU_VANU_AnimVec3_SetValue00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"AnimVec3",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isusertype(tolua_S,3,"QE_Vector3",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,4,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  AnimVec3* self = (AnimVec3*)  tolua_tousertype(tolua_S,1,0);
  int frame = 0;
  if (!FrameArgument(tolua_S,2,0,"AnimVec3:SetValue",&frame)) return 0;
  QE_Vector3* value = ((QE_Vector3*)  tolua_tousertype(tolua_S,3,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'SetValue'", NULL);
#endif
  {
   SetValue(self,frame,value);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'SetValue'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: GetValue of class  AnimVec3 */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_AnimVec3_GetValue00
static int tolua_VANU_VANU_AnimVec3_GetValue00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"AnimVec3",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  AnimVec3* self = (AnimVec3*)  tolua_tousertype(tolua_S,1,0);
  int frame = 0;
  if (!FrameArgument(tolua_S,2,0,"AnimVec3:GetValue",&frame)) return 0;
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'GetValue'", NULL);
#endif
  {
   QE_Vector3 tolua_ret = (QE_Vector3)  self->GetValue(frame);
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
 tolua_error(tolua_S,"#ferror in function 'GetValue'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* get function: value of class  AnimVec3 */
#ifndef TOLUA_DISABLE_tolua_get_AnimVec3_value
static int tolua_get_AnimVec3_value(lua_State* tolua_S)
{
  AnimVec3* self = (AnimVec3*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'value'",NULL);
#endif
   tolua_pushusertype(tolua_S,(void*)&self->value,"QE_Vector3");
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: value of class  AnimVec3 */
#ifndef TOLUA_DISABLE_tolua_set_AnimVec3_value
static int tolua_set_AnimVec3_value(lua_State* tolua_S)
{
  AnimVec3* self = (AnimVec3*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'value'",NULL);
  if ((tolua_isvaluenil(tolua_S,2,&tolua_err) || !tolua_isusertype(tolua_S,2,"QE_Vector3",0,&tolua_err)))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  self->value = *((QE_Vector3*)  tolua_tousertype(tolua_S,2,0))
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

/* get function: fTranslation of class  VanuLayer */
#ifndef TOLUA_DISABLE_tolua_get_VanuLayer_fTranslation
static int tolua_get_VanuLayer_fTranslation(lua_State* tolua_S)
{
  VanuLayer* self = (VanuLayer*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fTranslation'",NULL);
#endif
   tolua_pushusertype(tolua_S,(void*)&self->fTranslation,"AnimVec3");
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: fTranslation of class  VanuLayer */
#ifndef TOLUA_DISABLE_tolua_set_VanuLayer_fTranslation
static int tolua_set_VanuLayer_fTranslation(lua_State* tolua_S)
{
  VanuLayer* self = (VanuLayer*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fTranslation'",NULL);
  if ((tolua_isvaluenil(tolua_S,2,&tolua_err) || !tolua_isusertype(tolua_S,2,"AnimVec3",0,&tolua_err)))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  self->fTranslation = *((AnimVec3*)  tolua_tousertype(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* get function: fScale of class  VanuLayer */
#ifndef TOLUA_DISABLE_tolua_get_VanuLayer_fScale
static int tolua_get_VanuLayer_fScale(lua_State* tolua_S)
{
  VanuLayer* self = (VanuLayer*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fScale'",NULL);
#endif
   tolua_pushusertype(tolua_S,(void*)&self->fScale,"AnimVec3");
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: fScale of class  VanuLayer */
#ifndef TOLUA_DISABLE_tolua_set_VanuLayer_fScale
static int tolua_set_VanuLayer_fScale(lua_State* tolua_S)
{
  VanuLayer* self = (VanuLayer*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fScale'",NULL);
  if ((tolua_isvaluenil(tolua_S,2,&tolua_err) || !tolua_isusertype(tolua_S,2,"AnimVec3",0,&tolua_err)))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  self->fScale = *((AnimVec3*)  tolua_tousertype(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* get function: fRotationX of class  VanuLayer */
#ifndef TOLUA_DISABLE_tolua_get_VanuLayer_fRotationX
static int tolua_get_VanuLayer_fRotationX(lua_State* tolua_S)
{
  VanuLayer* self = (VanuLayer*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fRotationX'",NULL);
#endif
   tolua_pushusertype(tolua_S,(void*)&self->fRotationX,"AnimVal");
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: fRotationX of class  VanuLayer */
#ifndef TOLUA_DISABLE_tolua_set_VanuLayer_fRotationX
static int tolua_set_VanuLayer_fRotationX(lua_State* tolua_S)
{
  VanuLayer* self = (VanuLayer*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fRotationX'",NULL);
  if ((tolua_isvaluenil(tolua_S,2,&tolua_err) || !tolua_isusertype(tolua_S,2,"AnimVal",0,&tolua_err)))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  self->fRotationX = *((AnimVal*)  tolua_tousertype(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* get function: fRotationY of class  VanuLayer */
#ifndef TOLUA_DISABLE_tolua_get_VanuLayer_fRotationY
static int tolua_get_VanuLayer_fRotationY(lua_State* tolua_S)
{
  VanuLayer* self = (VanuLayer*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fRotationY'",NULL);
#endif
   tolua_pushusertype(tolua_S,(void*)&self->fRotationY,"AnimVal");
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: fRotationY of class  VanuLayer */
#ifndef TOLUA_DISABLE_tolua_set_VanuLayer_fRotationY
static int tolua_set_VanuLayer_fRotationY(lua_State* tolua_S)
{
  VanuLayer* self = (VanuLayer*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fRotationY'",NULL);
  if ((tolua_isvaluenil(tolua_S,2,&tolua_err) || !tolua_isusertype(tolua_S,2,"AnimVal",0,&tolua_err)))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  self->fRotationY = *((AnimVal*)  tolua_tousertype(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* get function: fRotationZ of class  VanuLayer */
#ifndef TOLUA_DISABLE_tolua_get_VanuLayer_fRotationZ
static int tolua_get_VanuLayer_fRotationZ(lua_State* tolua_S)
{
  VanuLayer* self = (VanuLayer*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fRotationZ'",NULL);
#endif
   tolua_pushusertype(tolua_S,(void*)&self->fRotationZ,"AnimVal");
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: fRotationZ of class  VanuLayer */
#ifndef TOLUA_DISABLE_tolua_set_VanuLayer_fRotationZ
static int tolua_set_VanuLayer_fRotationZ(lua_State* tolua_S)
{
  VanuLayer* self = (VanuLayer*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fRotationZ'",NULL);
  if ((tolua_isvaluenil(tolua_S,2,&tolua_err) || !tolua_isusertype(tolua_S,2,"AnimVal",0,&tolua_err)))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  self->fRotationZ = *((AnimVal*)  tolua_tousertype(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* get function: fFlipH of class  VanuLayer */
#ifndef TOLUA_DISABLE_tolua_get_VanuLayer_fFlipH
static int tolua_get_VanuLayer_fFlipH(lua_State* tolua_S)
{
  VanuLayer* self = (VanuLayer*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fFlipH'",NULL);
#endif
   tolua_pushusertype(tolua_S,(void*)&self->fFlipH,"AnimBool");
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: fFlipH of class  VanuLayer */
#ifndef TOLUA_DISABLE_tolua_set_VanuLayer_fFlipH
static int tolua_set_VanuLayer_fFlipH(lua_State* tolua_S)
{
  VanuLayer* self = (VanuLayer*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fFlipH'",NULL);
  if ((tolua_isvaluenil(tolua_S,2,&tolua_err) || !tolua_isusertype(tolua_S,2,"AnimBool",0,&tolua_err)))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  self->fFlipH = *((AnimBool*)  tolua_tousertype(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* get function: fFlipV of class  VanuLayer */
#ifndef TOLUA_DISABLE_tolua_get_VanuLayer_fFlipV
static int tolua_get_VanuLayer_fFlipV(lua_State* tolua_S)
{
  VanuLayer* self = (VanuLayer*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fFlipV'",NULL);
#endif
   tolua_pushusertype(tolua_S,(void*)&self->fFlipV,"AnimBool");
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: fFlipV of class  VanuLayer */
#ifndef TOLUA_DISABLE_tolua_set_VanuLayer_fFlipV
static int tolua_set_VanuLayer_fFlipV(lua_State* tolua_S)
{
  VanuLayer* self = (VanuLayer*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fFlipV'",NULL);
  if ((tolua_isvaluenil(tolua_S,2,&tolua_err) || !tolua_isusertype(tolua_S,2,"AnimBool",0,&tolua_err)))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  self->fFlipV = *((AnimBool*)  tolua_tousertype(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* get function: fShear of class  VanuLayer */
#ifndef TOLUA_DISABLE_tolua_get_VanuLayer_fShear
static int tolua_get_VanuLayer_fShear(lua_State* tolua_S)
{
  VanuLayer* self = (VanuLayer*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fShear'",NULL);
#endif
   tolua_pushusertype(tolua_S,(void*)&self->fShear,"AnimVec3");
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: fShear of class  VanuLayer */
#ifndef TOLUA_DISABLE_tolua_set_VanuLayer_fShear
static int tolua_set_VanuLayer_fShear(lua_State* tolua_S)
{
  VanuLayer* self = (VanuLayer*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fShear'",NULL);
  if ((tolua_isvaluenil(tolua_S,2,&tolua_err) || !tolua_isusertype(tolua_S,2,"AnimVec3",0,&tolua_err)))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  self->fShear = *((AnimVec3*)  tolua_tousertype(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* get function: fVisibility of class  VanuLayer */
#ifndef TOLUA_DISABLE_tolua_get_VanuLayer_fVisibility
static int tolua_get_VanuLayer_fVisibility(lua_State* tolua_S)
{
  VanuLayer* self = (VanuLayer*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fVisibility'",NULL);
#endif
   tolua_pushusertype(tolua_S,(void*)&self->fVisibility,"AnimBool");
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: fVisibility of class  VanuLayer */
#ifndef TOLUA_DISABLE_tolua_set_VanuLayer_fVisibility
static int tolua_set_VanuLayer_fVisibility(lua_State* tolua_S)
{
  VanuLayer* self = (VanuLayer*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fVisibility'",NULL);
  if ((tolua_isvaluenil(tolua_S,2,&tolua_err) || !tolua_isusertype(tolua_S,2,"AnimBool",0,&tolua_err)))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  self->fVisibility = *((AnimBool*)  tolua_tousertype(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* get function: fBlur of class  VanuLayer */
#ifndef TOLUA_DISABLE_tolua_get_VanuLayer_fBlur
static int tolua_get_VanuLayer_fBlur(lua_State* tolua_S)
{
  VanuLayer* self = (VanuLayer*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fBlur'",NULL);
#endif
   tolua_pushusertype(tolua_S,(void*)&self->fBlur,"AnimVal");
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: fBlur of class  VanuLayer */
#ifndef TOLUA_DISABLE_tolua_set_VanuLayer_fBlur
static int tolua_set_VanuLayer_fBlur(lua_State* tolua_S)
{
  VanuLayer* self = (VanuLayer*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fBlur'",NULL);
  if ((tolua_isvaluenil(tolua_S,2,&tolua_err) || !tolua_isusertype(tolua_S,2,"AnimVal",0,&tolua_err)))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  self->fBlur = *((AnimVal*)  tolua_tousertype(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* get function: fAlpha of class  VanuLayer */
#ifndef TOLUA_DISABLE_tolua_get_VanuLayer_fAlpha
static int tolua_get_VanuLayer_fAlpha(lua_State* tolua_S)
{
  VanuLayer* self = (VanuLayer*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fAlpha'",NULL);
#endif
   tolua_pushusertype(tolua_S,(void*)&self->fAlpha,"AnimVal");
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: fAlpha of class  VanuLayer */
#ifndef TOLUA_DISABLE_tolua_set_VanuLayer_fAlpha
static int tolua_set_VanuLayer_fAlpha(lua_State* tolua_S)
{
  VanuLayer* self = (VanuLayer*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fAlpha'",NULL);
  if ((tolua_isvaluenil(tolua_S,2,&tolua_err) || !tolua_isusertype(tolua_S,2,"AnimVal",0,&tolua_err)))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  self->fAlpha = *((AnimVal*)  tolua_tousertype(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* get function: fLayerShadow of class  VanuLayer */
#ifndef TOLUA_DISABLE_tolua_get_VanuLayer_fLayerShadow
static int tolua_get_VanuLayer_fLayerShadow(lua_State* tolua_S)
{
  VanuLayer* self = (VanuLayer*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fLayerShadow'",NULL);
#endif
   tolua_pushusertype(tolua_S,(void*)&self->fLayerShadow,"AnimBool");
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: fLayerShadow of class  VanuLayer */
#ifndef TOLUA_DISABLE_tolua_set_VanuLayer_fLayerShadow
static int tolua_set_VanuLayer_fLayerShadow(lua_State* tolua_S)
{
  VanuLayer* self = (VanuLayer*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fLayerShadow'",NULL);
  if ((tolua_isvaluenil(tolua_S,2,&tolua_err) || !tolua_isusertype(tolua_S,2,"AnimBool",0,&tolua_err)))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  self->fLayerShadow = *((AnimBool*)  tolua_tousertype(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* get function: fShadowAngle of class  VanuLayer */
#ifndef TOLUA_DISABLE_tolua_get_VanuLayer_fShadowAngle
static int tolua_get_VanuLayer_fShadowAngle(lua_State* tolua_S)
{
  VanuLayer* self = (VanuLayer*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fShadowAngle'",NULL);
#endif
   tolua_pushusertype(tolua_S,(void*)&self->fShadowAngle,"AnimVal");
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: fShadowAngle of class  VanuLayer */
#ifndef TOLUA_DISABLE_tolua_set_VanuLayer_fShadowAngle
static int tolua_set_VanuLayer_fShadowAngle(lua_State* tolua_S)
{
  VanuLayer* self = (VanuLayer*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fShadowAngle'",NULL);
  if ((tolua_isvaluenil(tolua_S,2,&tolua_err) || !tolua_isusertype(tolua_S,2,"AnimVal",0,&tolua_err)))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  self->fShadowAngle = *((AnimVal*)  tolua_tousertype(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* get function: fShadowOffset of class  VanuLayer */
#ifndef TOLUA_DISABLE_tolua_get_VanuLayer_fShadowOffset
static int tolua_get_VanuLayer_fShadowOffset(lua_State* tolua_S)
{
  VanuLayer* self = (VanuLayer*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fShadowOffset'",NULL);
#endif
   tolua_pushusertype(tolua_S,(void*)&self->fShadowOffset,"AnimVal");
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: fShadowOffset of class  VanuLayer */
#ifndef TOLUA_DISABLE_tolua_set_VanuLayer_fShadowOffset
static int tolua_set_VanuLayer_fShadowOffset(lua_State* tolua_S)
{
  VanuLayer* self = (VanuLayer*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fShadowOffset'",NULL);
  if ((tolua_isvaluenil(tolua_S,2,&tolua_err) || !tolua_isusertype(tolua_S,2,"AnimVal",0,&tolua_err)))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  self->fShadowOffset = *((AnimVal*)  tolua_tousertype(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* get function: fShadowBlur of class  VanuLayer */
#ifndef TOLUA_DISABLE_tolua_get_VanuLayer_fShadowBlur
static int tolua_get_VanuLayer_fShadowBlur(lua_State* tolua_S)
{
  VanuLayer* self = (VanuLayer*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fShadowBlur'",NULL);
#endif
   tolua_pushusertype(tolua_S,(void*)&self->fShadowBlur,"AnimVal");
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: fShadowBlur of class  VanuLayer */
#ifndef TOLUA_DISABLE_tolua_set_VanuLayer_fShadowBlur
static int tolua_set_VanuLayer_fShadowBlur(lua_State* tolua_S)
{
  VanuLayer* self = (VanuLayer*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fShadowBlur'",NULL);
  if ((tolua_isvaluenil(tolua_S,2,&tolua_err) || !tolua_isusertype(tolua_S,2,"AnimVal",0,&tolua_err)))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  self->fShadowBlur = *((AnimVal*)  tolua_tousertype(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* get function: fShadowExpansion of class  VanuLayer */
#ifndef TOLUA_DISABLE_tolua_get_VanuLayer_fShadowExpansion
static int tolua_get_VanuLayer_fShadowExpansion(lua_State* tolua_S)
{
  VanuLayer* self = (VanuLayer*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fShadowExpansion'",NULL);
#endif
   tolua_pushusertype(tolua_S,(void*)&self->fShadowExpansion,"AnimVal");
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: fShadowExpansion of class  VanuLayer */
#ifndef TOLUA_DISABLE_tolua_set_VanuLayer_fShadowExpansion
static int tolua_set_VanuLayer_fShadowExpansion(lua_State* tolua_S)
{
  VanuLayer* self = (VanuLayer*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fShadowExpansion'",NULL);
  if ((tolua_isvaluenil(tolua_S,2,&tolua_err) || !tolua_isusertype(tolua_S,2,"AnimVal",0,&tolua_err)))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  self->fShadowExpansion = *((AnimVal*)  tolua_tousertype(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* get function: fShadowColor of class  VanuLayer */
#ifndef TOLUA_DISABLE_tolua_get_VanuLayer_fShadowColor
static int tolua_get_VanuLayer_fShadowColor(lua_State* tolua_S)
{
  VanuLayer* self = (VanuLayer*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fShadowColor'",NULL);
#endif
   tolua_pushusertype(tolua_S,(void*)&self->fShadowColor,"AnimColor");
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: fShadowColor of class  VanuLayer */
#ifndef TOLUA_DISABLE_tolua_set_VanuLayer_fShadowColor
static int tolua_set_VanuLayer_fShadowColor(lua_State* tolua_S)
{
  VanuLayer* self = (VanuLayer*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fShadowColor'",NULL);
  if ((tolua_isvaluenil(tolua_S,2,&tolua_err) || !tolua_isusertype(tolua_S,2,"AnimColor",0,&tolua_err)))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  self->fShadowColor = *((AnimColor*)  tolua_tousertype(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* get function: fLayerShading of class  VanuLayer */
#ifndef TOLUA_DISABLE_tolua_get_VanuLayer_fLayerShading
static int tolua_get_VanuLayer_fLayerShading(lua_State* tolua_S)
{
  VanuLayer* self = (VanuLayer*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fLayerShading'",NULL);
#endif
   tolua_pushusertype(tolua_S,(void*)&self->fLayerShading,"AnimBool");
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: fLayerShading of class  VanuLayer */
#ifndef TOLUA_DISABLE_tolua_set_VanuLayer_fLayerShading
static int tolua_set_VanuLayer_fLayerShading(lua_State* tolua_S)
{
  VanuLayer* self = (VanuLayer*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fLayerShading'",NULL);
  if ((tolua_isvaluenil(tolua_S,2,&tolua_err) || !tolua_isusertype(tolua_S,2,"AnimBool",0,&tolua_err)))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  self->fLayerShading = *((AnimBool*)  tolua_tousertype(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* get function: fShadingAngle of class  VanuLayer */
#ifndef TOLUA_DISABLE_tolua_get_VanuLayer_fShadingAngle
static int tolua_get_VanuLayer_fShadingAngle(lua_State* tolua_S)
{
  VanuLayer* self = (VanuLayer*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fShadingAngle'",NULL);
#endif
   tolua_pushusertype(tolua_S,(void*)&self->fShadingAngle,"AnimVal");
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: fShadingAngle of class  VanuLayer */
#ifndef TOLUA_DISABLE_tolua_set_VanuLayer_fShadingAngle
static int tolua_set_VanuLayer_fShadingAngle(lua_State* tolua_S)
{
  VanuLayer* self = (VanuLayer*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fShadingAngle'",NULL);
  if ((tolua_isvaluenil(tolua_S,2,&tolua_err) || !tolua_isusertype(tolua_S,2,"AnimVal",0,&tolua_err)))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  self->fShadingAngle = *((AnimVal*)  tolua_tousertype(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* get function: fShadingOffset of class  VanuLayer */
#ifndef TOLUA_DISABLE_tolua_get_VanuLayer_fShadingOffset
static int tolua_get_VanuLayer_fShadingOffset(lua_State* tolua_S)
{
  VanuLayer* self = (VanuLayer*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fShadingOffset'",NULL);
#endif
   tolua_pushusertype(tolua_S,(void*)&self->fShadingOffset,"AnimVal");
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: fShadingOffset of class  VanuLayer */
#ifndef TOLUA_DISABLE_tolua_set_VanuLayer_fShadingOffset
static int tolua_set_VanuLayer_fShadingOffset(lua_State* tolua_S)
{
  VanuLayer* self = (VanuLayer*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fShadingOffset'",NULL);
  if ((tolua_isvaluenil(tolua_S,2,&tolua_err) || !tolua_isusertype(tolua_S,2,"AnimVal",0,&tolua_err)))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  self->fShadingOffset = *((AnimVal*)  tolua_tousertype(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* get function: fShadingBlur of class  VanuLayer */
#ifndef TOLUA_DISABLE_tolua_get_VanuLayer_fShadingBlur
static int tolua_get_VanuLayer_fShadingBlur(lua_State* tolua_S)
{
  VanuLayer* self = (VanuLayer*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fShadingBlur'",NULL);
#endif
   tolua_pushusertype(tolua_S,(void*)&self->fShadingBlur,"AnimVal");
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: fShadingBlur of class  VanuLayer */
#ifndef TOLUA_DISABLE_tolua_set_VanuLayer_fShadingBlur
static int tolua_set_VanuLayer_fShadingBlur(lua_State* tolua_S)
{
  VanuLayer* self = (VanuLayer*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fShadingBlur'",NULL);
  if ((tolua_isvaluenil(tolua_S,2,&tolua_err) || !tolua_isusertype(tolua_S,2,"AnimVal",0,&tolua_err)))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  self->fShadingBlur = *((AnimVal*)  tolua_tousertype(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* get function: fShadingContraction of class  VanuLayer */
#ifndef TOLUA_DISABLE_tolua_get_VanuLayer_fShadingContraction
static int tolua_get_VanuLayer_fShadingContraction(lua_State* tolua_S)
{
  VanuLayer* self = (VanuLayer*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fShadingContraction'",NULL);
#endif
   tolua_pushusertype(tolua_S,(void*)&self->fShadingContraction,"AnimVal");
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: fShadingContraction of class  VanuLayer */
#ifndef TOLUA_DISABLE_tolua_set_VanuLayer_fShadingContraction
static int tolua_set_VanuLayer_fShadingContraction(lua_State* tolua_S)
{
  VanuLayer* self = (VanuLayer*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fShadingContraction'",NULL);
  if ((tolua_isvaluenil(tolua_S,2,&tolua_err) || !tolua_isusertype(tolua_S,2,"AnimVal",0,&tolua_err)))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  self->fShadingContraction = *((AnimVal*)  tolua_tousertype(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* get function: fShadingColor of class  VanuLayer */
#ifndef TOLUA_DISABLE_tolua_get_VanuLayer_fShadingColor
static int tolua_get_VanuLayer_fShadingColor(lua_State* tolua_S)
{
  VanuLayer* self = (VanuLayer*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fShadingColor'",NULL);
#endif
   tolua_pushusertype(tolua_S,(void*)&self->fShadingColor,"AnimColor");
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: fShadingColor of class  VanuLayer */
#ifndef TOLUA_DISABLE_tolua_set_VanuLayer_fShadingColor
static int tolua_set_VanuLayer_fShadingColor(lua_State* tolua_S)
{
  VanuLayer* self = (VanuLayer*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fShadingColor'",NULL);
  if ((tolua_isvaluenil(tolua_S,2,&tolua_err) || !tolua_isusertype(tolua_S,2,"AnimColor",0,&tolua_err)))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  self->fShadingColor = *((AnimColor*)  tolua_tousertype(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* get function: fMotionBlur of class  VanuLayer */
#ifndef TOLUA_DISABLE_tolua_get_VanuLayer_fMotionBlur
static int tolua_get_VanuLayer_fMotionBlur(lua_State* tolua_S)
{
  VanuLayer* self = (VanuLayer*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fMotionBlur'",NULL);
#endif
   tolua_pushusertype(tolua_S,(void*)&self->fMotionBlur,"AnimBool");
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: fMotionBlur of class  VanuLayer */
#ifndef TOLUA_DISABLE_tolua_set_VanuLayer_fMotionBlur
static int tolua_set_VanuLayer_fMotionBlur(lua_State* tolua_S)
{
  VanuLayer* self = (VanuLayer*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fMotionBlur'",NULL);
  if ((tolua_isvaluenil(tolua_S,2,&tolua_err) || !tolua_isusertype(tolua_S,2,"AnimBool",0,&tolua_err)))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  self->fMotionBlur = *((AnimBool*)  tolua_tousertype(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* get function: fMotionBlurFrames of class  VanuLayer */
#ifndef TOLUA_DISABLE_tolua_get_VanuLayer_fMotionBlurFrames
static int tolua_get_VanuLayer_fMotionBlurFrames(lua_State* tolua_S)
{
  VanuLayer* self = (VanuLayer*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fMotionBlurFrames'",NULL);
#endif
   tolua_pushusertype(tolua_S,(void*)&self->fMotionBlurFrames,"AnimVal");
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: fMotionBlurFrames of class  VanuLayer */
#ifndef TOLUA_DISABLE_tolua_set_VanuLayer_fMotionBlurFrames
static int tolua_set_VanuLayer_fMotionBlurFrames(lua_State* tolua_S)
{
  VanuLayer* self = (VanuLayer*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fMotionBlurFrames'",NULL);
  if ((tolua_isvaluenil(tolua_S,2,&tolua_err) || !tolua_isusertype(tolua_S,2,"AnimVal",0,&tolua_err)))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  self->fMotionBlurFrames = *((AnimVal*)  tolua_tousertype(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* get function: fMotionBlurSkip of class  VanuLayer */
#ifndef TOLUA_DISABLE_tolua_get_VanuLayer_fMotionBlurSkip
static int tolua_get_VanuLayer_fMotionBlurSkip(lua_State* tolua_S)
{
  VanuLayer* self = (VanuLayer*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fMotionBlurSkip'",NULL);
#endif
   tolua_pushusertype(tolua_S,(void*)&self->fMotionBlurSkip,"AnimVal");
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: fMotionBlurSkip of class  VanuLayer */
#ifndef TOLUA_DISABLE_tolua_set_VanuLayer_fMotionBlurSkip
static int tolua_set_VanuLayer_fMotionBlurSkip(lua_State* tolua_S)
{
  VanuLayer* self = (VanuLayer*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fMotionBlurSkip'",NULL);
  if ((tolua_isvaluenil(tolua_S,2,&tolua_err) || !tolua_isusertype(tolua_S,2,"AnimVal",0,&tolua_err)))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  self->fMotionBlurSkip = *((AnimVal*)  tolua_tousertype(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* get function: fMotionBlurAlphaStart of class  VanuLayer */
#ifndef TOLUA_DISABLE_tolua_get_VanuLayer_fMotionBlurAlphaStart
static int tolua_get_VanuLayer_fMotionBlurAlphaStart(lua_State* tolua_S)
{
  VanuLayer* self = (VanuLayer*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fMotionBlurAlphaStart'",NULL);
#endif
   tolua_pushusertype(tolua_S,(void*)&self->fMotionBlurAlphaStart,"AnimVal");
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: fMotionBlurAlphaStart of class  VanuLayer */
#ifndef TOLUA_DISABLE_tolua_set_VanuLayer_fMotionBlurAlphaStart
static int tolua_set_VanuLayer_fMotionBlurAlphaStart(lua_State* tolua_S)
{
  VanuLayer* self = (VanuLayer*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fMotionBlurAlphaStart'",NULL);
  if ((tolua_isvaluenil(tolua_S,2,&tolua_err) || !tolua_isusertype(tolua_S,2,"AnimVal",0,&tolua_err)))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  self->fMotionBlurAlphaStart = *((AnimVal*)  tolua_tousertype(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* get function: fMotionBlurAlphaEnd of class  VanuLayer */
#ifndef TOLUA_DISABLE_tolua_get_VanuLayer_fMotionBlurAlphaEnd
static int tolua_get_VanuLayer_fMotionBlurAlphaEnd(lua_State* tolua_S)
{
  VanuLayer* self = (VanuLayer*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fMotionBlurAlphaEnd'",NULL);
#endif
   tolua_pushusertype(tolua_S,(void*)&self->fMotionBlurAlphaEnd,"AnimVal");
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: fMotionBlurAlphaEnd of class  VanuLayer */
#ifndef TOLUA_DISABLE_tolua_set_VanuLayer_fMotionBlurAlphaEnd
static int tolua_set_VanuLayer_fMotionBlurAlphaEnd(lua_State* tolua_S)
{
  VanuLayer* self = (VanuLayer*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fMotionBlurAlphaEnd'",NULL);
  if ((tolua_isvaluenil(tolua_S,2,&tolua_err) || !tolua_isusertype(tolua_S,2,"AnimVal",0,&tolua_err)))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  self->fMotionBlurAlphaEnd = *((AnimVal*)  tolua_tousertype(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* get function: fMotionBlurRadius of class  VanuLayer */
#ifndef TOLUA_DISABLE_tolua_get_VanuLayer_fMotionBlurRadius
static int tolua_get_VanuLayer_fMotionBlurRadius(lua_State* tolua_S)
{
  VanuLayer* self = (VanuLayer*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fMotionBlurRadius'",NULL);
#endif
   tolua_pushusertype(tolua_S,(void*)&self->fMotionBlurRadius,"AnimVal");
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: fMotionBlurRadius of class  VanuLayer */
#ifndef TOLUA_DISABLE_tolua_set_VanuLayer_fMotionBlurRadius
static int tolua_set_VanuLayer_fMotionBlurRadius(lua_State* tolua_S)
{
  VanuLayer* self = (VanuLayer*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fMotionBlurRadius'",NULL);
  if ((tolua_isvaluenil(tolua_S,2,&tolua_err) || !tolua_isusertype(tolua_S,2,"AnimVal",0,&tolua_err)))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  self->fMotionBlurRadius = *((AnimVal*)  tolua_tousertype(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* method: LayerType of class  VanuLayer */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_VanuLayer_LayerType00
static int tolua_VANU_VANU_VanuLayer_LayerType00(lua_State* tolua_S)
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
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'LayerType'", NULL);
#endif
  {
   int tolua_ret = (int)  self->LayerType();
   tolua_pushnumber(tolua_S,(lua_Number)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'LayerType'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: IsGroupType of class  VanuLayer */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_VanuLayer_IsGroupType00
static int tolua_VANU_VANU_VanuLayer_IsGroupType00(lua_State* tolua_S)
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
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'IsGroupType'", NULL);
#endif
  {
   bool tolua_ret = (bool)  self->IsGroupType();
   tolua_pushboolean(tolua_S,(bool)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'IsGroupType'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: IsBoneType of class  VanuLayer */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_VanuLayer_IsBoneType00
static int tolua_VANU_VANU_VanuLayer_IsBoneType00(lua_State* tolua_S)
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
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'IsBoneType'", NULL);
#endif
  {
   bool tolua_ret = (bool)  self->IsBoneType();
   tolua_pushboolean(tolua_S,(bool)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'IsBoneType'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: Name of class  VanuLayer */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_VanuLayer_Name00
static int tolua_VANU_VANU_VanuLayer_Name00(lua_State* tolua_S)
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
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'Name'", NULL);
#endif
  {
   const char* tolua_ret = (const char*)  self->Name();
   tolua_pushstring(tolua_S,(const char*)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'Name'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: SetName of class  VanuLayer */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_VanuLayer_SetName00
static int tolua_VANU_VANU_VanuLayer_SetName00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"VanuLayer",0,&tolua_err) ||
     !tolua_isstring(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  VanuLayer* self = (VanuLayer*)  tolua_tousertype(tolua_S,1,0);
  const char* name = ((const char*)  tolua_tostring(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'SetName'", NULL);
#endif
  {
   self->SetName(name);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'SetName'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: ShowConstructionCurves of class  VanuLayer */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_VanuLayer_ShowConstructionCurves00
static int tolua_VANU_VANU_VanuLayer_ShowConstructionCurves00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"VanuLayer",0,&tolua_err) ||
     !tolua_isboolean(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  VanuLayer* self = (VanuLayer*)  tolua_tousertype(tolua_S,1,0);
  bool show = ((bool)  tolua_toboolean(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'ShowConstructionCurves'", NULL);
#endif
  {
   self->ShowConstructionCurves(show);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'ShowConstructionCurves'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: UpdateCurFrame of class  VanuLayer */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_VanuLayer_UpdateCurFrame00
static int tolua_VANU_VANU_VanuLayer_UpdateCurFrame00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"VanuLayer",0,&tolua_err) ||
     !tolua_isboolean(tolua_S,2,1,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  VanuLayer* self = (VanuLayer*)  tolua_tousertype(tolua_S,1,0);
  bool twice = ((bool)  tolua_toboolean(tolua_S,2,false));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'UpdateCurFrame'", NULL);
#endif
  {
   self->UpdateCurFrame(twice);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'UpdateCurFrame'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: Origin of class  VanuLayer */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_VanuLayer_Origin00
static int tolua_VANU_VANU_VanuLayer_Origin00(lua_State* tolua_S)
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
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'Origin'", NULL);
#endif
  {
   QE_Vector2 tolua_ret = (QE_Vector2)  self->Origin();
   {
#ifdef __cplusplus
    void* tolua_obj = Mtolua_new((QE_Vector2)(tolua_ret));
     tolua_pushusertype(tolua_S,tolua_obj,"QE_Vector2");
    tolua_register_gc(tolua_S,lua_gettop(tolua_S));
#else
    void* tolua_obj = tolua_copy(tolua_S,(void*)&tolua_ret,sizeof(QE_Vector2));
     tolua_pushusertype(tolua_S,tolua_obj,"QE_Vector2");
    tolua_register_gc(tolua_S,lua_gettop(tolua_S));
#endif
   }
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'Origin'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: SetOrigin of class  VanuLayer */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_VanuLayer_SetOrigin00
static int tolua_VANU_VANU_VanuLayer_SetOrigin00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"VanuLayer",0,&tolua_err) ||
     !tolua_isusertype(tolua_S,2,"QE_Vector2",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  VanuLayer* self = (VanuLayer*)  tolua_tousertype(tolua_S,1,0);
  QE_Vector2* origin = ((QE_Vector2*)  tolua_tousertype(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'SetOrigin'", NULL);
#endif
  {
   SetOrigin(self,origin);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'SetOrigin'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: Parent of class  VanuLayer */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_VanuLayer_Parent00
static int tolua_VANU_VANU_VanuLayer_Parent00(lua_State* tolua_S)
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
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'Parent'", NULL);
#endif
  {
   GroupLayer* tolua_ret = (GroupLayer*)  self->Parent();
    tolua_pushusertype(tolua_S,(void*)tolua_ret,"GroupLayer");
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'Parent'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: LayerParentBone of class  VanuLayer */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_VanuLayer_LayerParentBone00
static int tolua_VANU_VANU_VanuLayer_LayerParentBone00(lua_State* tolua_S)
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
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'LayerParentBone'", NULL);
#endif
  {
   int tolua_ret = (int)  self->LayerParentBone();
   tolua_pushnumber(tolua_S,(lua_Number)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'LayerParentBone'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: SetLayerParentBone of class  VanuLayer */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_VanuLayer_SetLayerParentBone00
static int tolua_VANU_VANU_VanuLayer_SetLayerParentBone00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"VanuLayer",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  VanuLayer* self = (VanuLayer*)  tolua_tousertype(tolua_S,1,0);
  int id = 0;
  if (!IntArgument(tolua_S,2,0,"VanuLayer:SetLayerParentBone",&id)) return 0;
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'SetLayerParentBone'", NULL);
#endif
  {
   self->SetLayerParentBone(id);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'SetLayerParentBone'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: DeleteParentBone of class  VanuLayer */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_VanuLayer_DeleteParentBone00
static int tolua_VANU_VANU_VanuLayer_DeleteParentBone00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"VanuLayer",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  VanuLayer* self = (VanuLayer*)  tolua_tousertype(tolua_S,1,0);
  int id = 0;
  if (!IntArgument(tolua_S,2,0,"VanuLayer:DeleteParentBone",&id)) return 0;
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'DeleteParentBone'", NULL);
#endif
  {
   self->DeleteParentBone(id);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'DeleteParentBone'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: IsRenderOnly of class  VanuLayer */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_VanuLayer_IsRenderOnly00
static int tolua_VANU_VANU_VanuLayer_IsRenderOnly00(lua_State* tolua_S)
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
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'IsRenderOnly'", NULL);
#endif
  {
   bool tolua_ret = (bool)  self->IsRenderOnly();
   tolua_pushboolean(tolua_S,(bool)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'IsRenderOnly'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: SetRenderOnly of class  VanuLayer */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_VanuLayer_SetRenderOnly00
static int tolua_VANU_VANU_VanuLayer_SetRenderOnly00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"VanuLayer",0,&tolua_err) ||
     !tolua_isboolean(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  VanuLayer* self = (VanuLayer*)  tolua_tousertype(tolua_S,1,0);
  bool on = ((bool)  tolua_toboolean(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'SetRenderOnly'", NULL);
#endif
  {
   self->SetRenderOnly(on);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'SetRenderOnly'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: IsEditOnly of class  VanuLayer */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_VanuLayer_IsEditOnly00
static int tolua_VANU_VANU_VanuLayer_IsEditOnly00(lua_State* tolua_S)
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
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'IsEditOnly'", NULL);
#endif
  {
   bool tolua_ret = (bool)  self->IsEditOnly();
   tolua_pushboolean(tolua_S,(bool)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'IsEditOnly'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: SetEditOnly of class  VanuLayer */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_VanuLayer_SetEditOnly00
static int tolua_VANU_VANU_VanuLayer_SetEditOnly00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"VanuLayer",0,&tolua_err) ||
     !tolua_isboolean(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  VanuLayer* self = (VanuLayer*)  tolua_tousertype(tolua_S,1,0);
  bool on = ((bool)  tolua_toboolean(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'SetEditOnly'", NULL);
#endif
  {
   self->SetEditOnly(on);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'SetEditOnly'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: HasScaleCompensation of class  VanuLayer */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_VanuLayer_HasScaleCompensation00
static int tolua_VANU_VANU_VanuLayer_HasScaleCompensation00(lua_State* tolua_S)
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
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'HasScaleCompensation'", NULL);
#endif
  {
   bool tolua_ret = (bool)  self->HasScaleCompensation();
   tolua_pushboolean(tolua_S,(bool)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'HasScaleCompensation'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: SetScaleCompensation of class  VanuLayer */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_VanuLayer_SetScaleCompensation00
static int tolua_VANU_VANU_VanuLayer_SetScaleCompensation00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"VanuLayer",0,&tolua_err) ||
     !tolua_isboolean(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  VanuLayer* self = (VanuLayer*)  tolua_tousertype(tolua_S,1,0);
  bool on = ((bool)  tolua_toboolean(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'SetScaleCompensation'", NULL);
#endif
  {
   self->SetScaleCompensation(on);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'SetScaleCompensation'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: DoesRotateToFollow of class  VanuLayer */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_VanuLayer_DoesRotateToFollow00
static int tolua_VANU_VANU_VanuLayer_DoesRotateToFollow00(lua_State* tolua_S)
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
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'DoesRotateToFollow'", NULL);
#endif
  {
   bool tolua_ret = (bool)  self->DoesRotateToFollow();
   tolua_pushboolean(tolua_S,(bool)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'DoesRotateToFollow'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: SetRotateToFollow of class  VanuLayer */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_VanuLayer_SetRotateToFollow00
static int tolua_VANU_VANU_VanuLayer_SetRotateToFollow00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"VanuLayer",0,&tolua_err) ||
     !tolua_isboolean(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  VanuLayer* self = (VanuLayer*)  tolua_tousertype(tolua_S,1,0);
  bool on = ((bool)  tolua_toboolean(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'SetRotateToFollow'", NULL);
#endif
  {
   self->SetRotateToFollow(on);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'SetRotateToFollow'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: DoesFaceCamera of class  VanuLayer */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_VanuLayer_DoesFaceCamera00
static int tolua_VANU_VANU_VanuLayer_DoesFaceCamera00(lua_State* tolua_S)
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
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'DoesFaceCamera'", NULL);
#endif
  {
   bool tolua_ret = (bool)  self->DoesFaceCamera();
   tolua_pushboolean(tolua_S,(bool)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'DoesFaceCamera'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: SetFaceCamera of class  VanuLayer */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_VanuLayer_SetFaceCamera00
static int tolua_VANU_VANU_VanuLayer_SetFaceCamera00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"VanuLayer",0,&tolua_err) ||
     !tolua_isboolean(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  VanuLayer* self = (VanuLayer*)  tolua_tousertype(tolua_S,1,0);
  bool on = ((bool)  tolua_toboolean(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'SetFaceCamera'", NULL);
#endif
  {
   self->SetFaceCamera(on);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'SetFaceCamera'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: MaskingMode of class  VanuLayer */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_VanuLayer_MaskingMode00
static int tolua_VANU_VANU_VanuLayer_MaskingMode00(lua_State* tolua_S)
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
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'MaskingMode'", NULL);
#endif
  {
   int tolua_ret = (int)  self->MaskingMode();
   tolua_pushnumber(tolua_S,(lua_Number)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'MaskingMode'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: SetMaskingMode of class  VanuLayer */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_VanuLayer_SetMaskingMode00
static int tolua_VANU_VANU_VanuLayer_SetMaskingMode00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"VanuLayer",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  VanuLayer* self = (VanuLayer*)  tolua_tousertype(tolua_S,1,0);
  int mode = 0;
  if (!IntArgument(tolua_S,2,0,"VanuLayer:SetMaskingMode",&mode)) return 0;
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'SetMaskingMode'", NULL);
#endif
  {
   self->SetMaskingMode(mode);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'SetMaskingMode'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: BlendingMode of class  VanuLayer */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_VanuLayer_BlendingMode00
static int tolua_VANU_VANU_VanuLayer_BlendingMode00(lua_State* tolua_S)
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
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'BlendingMode'", NULL);
#endif
  {
   int tolua_ret = (int)  self->BlendingMode();
   tolua_pushnumber(tolua_S,(lua_Number)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'BlendingMode'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: SetBlendingMode of class  VanuLayer */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_VanuLayer_SetBlendingMode00
static int tolua_VANU_VANU_VanuLayer_SetBlendingMode00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"VanuLayer",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  VanuLayer* self = (VanuLayer*)  tolua_tousertype(tolua_S,1,0);
  int mode = 0;
  if (!IntArgument(tolua_S,2,0,"VanuLayer:SetBlendingMode",&mode)) return 0;
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'SetBlendingMode'", NULL);
#endif
  {
   self->SetBlendingMode(mode);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'SetBlendingMode'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: IsImmuneToCamera of class  VanuLayer */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_VanuLayer_IsImmuneToCamera00
static int tolua_VANU_VANU_VanuLayer_IsImmuneToCamera00(lua_State* tolua_S)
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
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'IsImmuneToCamera'", NULL);
#endif
  {
   bool tolua_ret = (bool)  self->IsImmuneToCamera();
   tolua_pushboolean(tolua_S,(bool)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'IsImmuneToCamera'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: SetImmuneToCamera of class  VanuLayer */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_VanuLayer_SetImmuneToCamera00
static int tolua_VANU_VANU_VanuLayer_SetImmuneToCamera00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"VanuLayer",0,&tolua_err) ||
     !tolua_isboolean(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  VanuLayer* self = (VanuLayer*)  tolua_tousertype(tolua_S,1,0);
  bool on = ((bool)  tolua_toboolean(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'SetImmuneToCamera'", NULL);
#endif
  {
   self->SetImmuneToCamera(on);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'SetImmuneToCamera'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: IsImmuneToDof of class  VanuLayer */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_VanuLayer_IsImmuneToDof00
static int tolua_VANU_VANU_VanuLayer_IsImmuneToDof00(lua_State* tolua_S)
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
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'IsImmuneToDof'", NULL);
#endif
  {
   bool tolua_ret = (bool)  self->IsImmuneToDof();
   tolua_pushboolean(tolua_S,(bool)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'IsImmuneToDof'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: SetImmuneToDof of class  VanuLayer */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_VanuLayer_SetImmuneToDof00
static int tolua_VANU_VANU_VanuLayer_SetImmuneToDof00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"VanuLayer",0,&tolua_err) ||
     !tolua_isboolean(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  VanuLayer* self = (VanuLayer*)  tolua_tousertype(tolua_S,1,0);
  bool on = ((bool)  tolua_toboolean(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'SetImmuneToDof'", NULL);
#endif
  {
   self->SetImmuneToDof(on);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'SetImmuneToDof'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: HsvImage of class  VanuLayer */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_VanuLayer_HsvImage00
static int tolua_VANU_VANU_VanuLayer_HsvImage00(lua_State* tolua_S)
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
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'HsvImage'", NULL);
#endif
  {
   tolua_outside  const char* tolua_ret = (tolua_outside  const char*)  HsvImage(self);
   tolua_pushstring(tolua_S,(const char*)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'HsvImage'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: SetHsvImage of class  VanuLayer */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_VanuLayer_SetHsvImage00
static int tolua_VANU_VANU_VanuLayer_SetHsvImage00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"VanuLayer",0,&tolua_err) ||
     !tolua_isstring(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  VanuLayer* self = (VanuLayer*)  tolua_tousertype(tolua_S,1,0);
  const char* path = ((const char*)  tolua_tostring(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'SetHsvImage'", NULL);
#endif
  {
   self->SetHsvImage(path);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'SetHsvImage'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: GetLayerTransform of class  VanuLayer */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_VanuLayer_GetLayerTransform00
static int tolua_VANU_VANU_VanuLayer_GetLayerTransform00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"VanuLayer",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isusertype(tolua_S,3,"QE_Matrix",0,&tolua_err) ||
     !tolua_isusertype(tolua_S,4,"VanuDoc",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,5,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  VanuLayer* self = (VanuLayer*)  tolua_tousertype(tolua_S,1,0);
  int frame = 0;
  if (!FrameArgument(tolua_S,2,0,"VanuLayer:GetLayerTransform",&frame)) return 0;
  QE_Matrix* m = ((QE_Matrix*)  tolua_tousertype(tolua_S,3,0));
  VanuDoc* doc = ((VanuDoc*)  tolua_tousertype(tolua_S,4,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'GetLayerTransform'", NULL);
#endif
  {
   GetLayerTransform(self,frame,m,doc);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'GetLayerTransform'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: GetFullTransform of class  VanuLayer */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_VanuLayer_GetFullTransform00
static int tolua_VANU_VANU_VanuLayer_GetFullTransform00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"VanuLayer",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isusertype(tolua_S,3,"QE_Matrix",0,&tolua_err) ||
     !tolua_isusertype(tolua_S,4,"VanuDoc",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,5,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  VanuLayer* self = (VanuLayer*)  tolua_tousertype(tolua_S,1,0);
  int frame = 0;
  if (!FrameArgument(tolua_S,2,0,"VanuLayer:GetFullTransform",&frame)) return 0;
  QE_Matrix* m = ((QE_Matrix*)  tolua_tousertype(tolua_S,3,0));
  VanuDoc* doc = ((VanuDoc*)  tolua_tousertype(tolua_S,4,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'GetFullTransform'", NULL);
#endif
  {
   GetFullTransform(self,frame,m,doc);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'GetFullTransform'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: GetParentTransform of class  VanuLayer */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_VanuLayer_GetParentTransform00
static int tolua_VANU_VANU_VanuLayer_GetParentTransform00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"VanuLayer",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isusertype(tolua_S,3,"QE_Matrix",0,&tolua_err) ||
     !tolua_isusertype(tolua_S,4,"VanuDoc",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,5,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  VanuLayer* self = (VanuLayer*)  tolua_tousertype(tolua_S,1,0);
  int frame = 0;
  if (!FrameArgument(tolua_S,2,0,"VanuLayer:GetParentTransform",&frame)) return 0;
  QE_Matrix* m = ((QE_Matrix*)  tolua_tousertype(tolua_S,3,0));
  VanuDoc* doc = ((VanuDoc*)  tolua_tousertype(tolua_S,4,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'GetParentTransform'", NULL);
#endif
  {
   GetParentTransform(self,frame,m,doc);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'GetParentTransform'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: CurrentPose of class  VanuLayer */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_VanuLayer_CurrentAction00
static int tolua_VANU_VANU_VanuLayer_CurrentAction00(lua_State* tolua_S)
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
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'CurrentPose'", NULL);
#endif
  {
   const char* tolua_ret = (const char*)  self->CurrentPose();
   tolua_pushstring(tolua_S,(const char*)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'CurrentAction'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: ActivatePose of class  VanuLayer */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_VanuLayer_ActivateAction00
static int tolua_VANU_VANU_VanuLayer_ActivateAction00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"VanuLayer",0,&tolua_err) ||
     !tolua_isstring(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  VanuLayer* self = (VanuLayer*)  tolua_tousertype(tolua_S,1,0);
  const char* name = ((const char*)  tolua_tostring(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'ActivatePose'", NULL);
#endif
  {
   ActivatePose(self,name);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'ActivateAction'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: InsertPose of class  VanuLayer */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_VanuLayer_InsertAction00
static int tolua_VANU_VANU_VanuLayer_InsertAction00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"VanuLayer",0,&tolua_err) ||
     !tolua_isstring(tolua_S,2,0,&tolua_err) ||
     !tolua_isnumber(tolua_S,3,0,&tolua_err) ||
     !tolua_isboolean(tolua_S,4,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,5,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  VanuLayer* self = (VanuLayer*)  tolua_tousertype(tolua_S,1,0);
  const char* name = ((const char*)  tolua_tostring(tolua_S,2,0));
  int frame = 0;
  if (!FrameArgument(tolua_S,3,0,"VanuLayer:InsertAction",&frame)) return 0;
  bool reference = ((bool)  tolua_toboolean(tolua_S,4,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'InsertPose'", NULL);
#endif
  {
   self->InsertPose(name,frame,reference);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'InsertAction'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: SetSourceImage of class  ImageLayer */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_ImageLayer_SetSourceImage00
static int tolua_VANU_VANU_ImageLayer_SetSourceImage00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"ImageLayer",0,&tolua_err) ||
     !tolua_isstring(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  ImageLayer* self = (ImageLayer*)  tolua_tousertype(tolua_S,1,0);
  const char* path = ((const char*)  tolua_tostring(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'SetSourceImage'", NULL);
#endif
  {
   self->SetSourceImage(path);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'SetSourceImage'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: SourceImage of class  ImageLayer */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_ImageLayer_SourceImage00
static int tolua_VANU_VANU_ImageLayer_SourceImage00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"ImageLayer",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  ImageLayer* self = (ImageLayer*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'SourceImage'", NULL);
#endif
  {
   const char* tolua_ret = (const char*)  self->SourceImage();
   tolua_pushstring(tolua_S,(const char*)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'SourceImage'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: PixelWidth of class  ImageLayer */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_ImageLayer_PixelWidth00
static int tolua_VANU_VANU_ImageLayer_PixelWidth00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"ImageLayer",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  ImageLayer* self = (ImageLayer*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'PixelWidth'", NULL);
#endif
  {
   int tolua_ret = (int)  self->PixelWidth();
   tolua_pushnumber(tolua_S,(lua_Number)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'PixelWidth'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: PixelHeight of class  ImageLayer */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_ImageLayer_PixelHeight00
static int tolua_VANU_VANU_ImageLayer_PixelHeight00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"ImageLayer",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  ImageLayer* self = (ImageLayer*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'PixelHeight'", NULL);
#endif
  {
   int tolua_ret = (int)  self->PixelHeight();
   tolua_pushnumber(tolua_S,(lua_Number)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'PixelHeight'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: CountLayers of class  GroupLayer */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_GroupLayer_CountLayers00
static int tolua_VANU_VANU_GroupLayer_CountLayers00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"GroupLayer",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  GroupLayer* self = (GroupLayer*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'CountLayers'", NULL);
#endif
  {
   int tolua_ret = (int)  self->CountLayers();
   tolua_pushnumber(tolua_S,(lua_Number)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'CountLayers'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: Layer of class  GroupLayer */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_GroupLayer_Layer00
static int tolua_VANU_VANU_GroupLayer_Layer00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"GroupLayer",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  GroupLayer* self = (GroupLayer*)  tolua_tousertype(tolua_S,1,0);
  int index = 0;
  if (!IntArgument(tolua_S,2,0,"GroupLayer:Layer",&index)) return 0;
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'Layer'", NULL);
#endif
  {
   VanuLayer* tolua_ret = (VanuLayer*)  self->Layer(index);
    tolua_pushusertype(tolua_S,(void*)tolua_ret,"VanuLayer");
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'Layer'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: LayerByDepth of class  GroupLayer */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_GroupLayer_LayerByDepth00
static int tolua_VANU_VANU_GroupLayer_LayerByDepth00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"GroupLayer",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  GroupLayer* self = (GroupLayer*)  tolua_tousertype(tolua_S,1,0);
  int index = 0;
  if (!IntArgument(tolua_S,2,0,"GroupLayer:LayerByDepth",&index)) return 0;
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'LayerByDepth'", NULL);
#endif
  {
   VanuLayer* tolua_ret = (VanuLayer*)  self->LayerByDepth(index);
    tolua_pushusertype(tolua_S,(void*)tolua_ret,"VanuLayer");
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'LayerByDepth'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: LayerByName of class  GroupLayer */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_GroupLayer_LayerByName00
static int tolua_VANU_VANU_GroupLayer_LayerByName00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"GroupLayer",0,&tolua_err) ||
     !tolua_isstring(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  GroupLayer* self = (GroupLayer*)  tolua_tousertype(tolua_S,1,0);
  const char* name = ((const char*)  tolua_tostring(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'LayerByName'", NULL);
#endif
  {
   VanuLayer* tolua_ret = (VanuLayer*)  self->LayerByName(name);
    tolua_pushusertype(tolua_S,(void*)tolua_ret,"VanuLayer");
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'LayerByName'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: IsExpanded of class  GroupLayer */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_GroupLayer_IsExpanded00
static int tolua_VANU_VANU_GroupLayer_IsExpanded00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"GroupLayer",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  GroupLayer* self = (GroupLayer*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'IsExpanded'", NULL);
#endif
  {
   bool tolua_ret = (bool)  self->IsExpanded();
   tolua_pushboolean(tolua_S,(bool)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'IsExpanded'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: Expand of class  GroupLayer */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_GroupLayer_Expand00
static int tolua_VANU_VANU_GroupLayer_Expand00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"GroupLayer",0,&tolua_err) ||
     !tolua_isboolean(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  GroupLayer* self = (GroupLayer*)  tolua_tousertype(tolua_S,1,0);
  bool expanded = ((bool)  tolua_toboolean(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'Expand'", NULL);
#endif
  {
   self->Expand(expanded);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'Expand'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: GetGroupMask of class  GroupLayer */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_GroupLayer_GetGroupMask00
static int tolua_VANU_VANU_GroupLayer_GetGroupMask00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"GroupLayer",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  GroupLayer* self = (GroupLayer*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'GetGroupMask'", NULL);
#endif
  {
   int tolua_ret = (int)  self->GetGroupMask();
   tolua_pushnumber(tolua_S,(lua_Number)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'GetGroupMask'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: SetGroupMask of class  GroupLayer */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_GroupLayer_SetGroupMask00
static int tolua_VANU_VANU_GroupLayer_SetGroupMask00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"GroupLayer",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  GroupLayer* self = (GroupLayer*)  tolua_tousertype(tolua_S,1,0);
  int mode = 0;
  if (!IntArgument(tolua_S,2,0,"GroupLayer:SetGroupMask",&mode)) return 0;
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'SetGroupMask'", NULL);
#endif
  {
   self->SetGroupMask(mode);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'SetGroupMask'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: FullDepthSort of class  GroupLayer */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_GroupLayer_FullDepthSort00
static int tolua_VANU_VANU_GroupLayer_FullDepthSort00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"GroupLayer",0,&tolua_err) ||
     !tolua_isusertype(tolua_S,2,"VanuDoc",1,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  GroupLayer* self = (GroupLayer*)  tolua_tousertype(tolua_S,1,0);
  VanuDoc* doc = ((VanuDoc*)  tolua_tousertype(tolua_S,2,NULL));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'FullDepthSort'", NULL);
#endif
  {
   self->FullDepthSort(doc);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'FullDepthSort'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: DepthSort of class  GroupLayer */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_GroupLayer_DepthSort00
static int tolua_VANU_VANU_GroupLayer_DepthSort00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"GroupLayer",0,&tolua_err) ||
     !tolua_isusertype(tolua_S,2,"VanuDoc",1,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  GroupLayer* self = (GroupLayer*)  tolua_tousertype(tolua_S,1,0);
  VanuDoc* doc = ((VanuDoc*)  tolua_tousertype(tolua_S,2,NULL));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'DepthSort'", NULL);
#endif
  {
   self->DepthSort(doc);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'DepthSort'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: GetValue of class  SwitchLayer */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_SwitchLayer_GetValue00
static int tolua_VANU_VANU_SwitchLayer_GetValue00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"SwitchLayer",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  SwitchLayer* self = (SwitchLayer*)  tolua_tousertype(tolua_S,1,0);
  int frame = 0;
  if (!FrameArgument(tolua_S,2,0,"SwitchLayer:GetValue",&frame)) return 0;
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'GetValue'", NULL);
#endif
  {
   const char* tolua_ret = (const char*)  self->GetValue(frame);
   tolua_pushstring(tolua_S,(const char*)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'GetValue'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: SetValue of class  SwitchLayer */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_SwitchLayer_SetValue00
static int tolua_VANU_VANU_SwitchLayer_SetValue00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"SwitchLayer",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isstring(tolua_S,3,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,4,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  SwitchLayer* self = (SwitchLayer*)  tolua_tousertype(tolua_S,1,0);
  int frame = 0;
  if (!FrameArgument(tolua_S,2,0,"SwitchLayer:SetValue",&frame)) return 0;
  const char* name = ((const char*)  tolua_tostring(tolua_S,3,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'SetValue'", NULL);
#endif
  {
   self->SetValue(frame,name);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'SetValue'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: SwitchValues of class  SwitchLayer */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_SwitchLayer_SwitchValues00
static int tolua_VANU_VANU_SwitchLayer_SwitchValues00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"SwitchLayer",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  SwitchLayer* self = (SwitchLayer*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'SwitchValues'", NULL);
#endif
  {
   AnimString& tolua_ret = (AnimString&)  self->SwitchValues();
    tolua_pushusertype(tolua_S,(void*)&tolua_ret,"AnimString");
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'SwitchValues'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: InterpMode of class  SwitchLayer */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_SwitchLayer_InterpMode00
static int tolua_VANU_VANU_SwitchLayer_InterpMode00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"SwitchLayer",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  SwitchLayer* self = (SwitchLayer*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'InterpMode'", NULL);
#endif
  {
   bool tolua_ret = (bool)  self->InterpMode();
   tolua_pushboolean(tolua_S,(bool)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'InterpMode'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: SetInterpMode of class  SwitchLayer */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_SwitchLayer_SetInterpMode00
static int tolua_VANU_VANU_SwitchLayer_SetInterpMode00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"SwitchLayer",0,&tolua_err) ||
     !tolua_isboolean(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  SwitchLayer* self = (SwitchLayer*)  tolua_tousertype(tolua_S,1,0);
  bool on = ((bool)  tolua_toboolean(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'SetInterpMode'", NULL);
#endif
  {
   self->SetInterpMode(on);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'SetInterpMode'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: SetSourceFile of class  SwitchLayer */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_SwitchLayer_SetSourceFile00
static int tolua_VANU_VANU_SwitchLayer_SetSourceFile00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"SwitchLayer",0,&tolua_err) ||
     !tolua_isstring(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  SwitchLayer* self = (SwitchLayer*)  tolua_tousertype(tolua_S,1,0);
  const char* path = ((const char*)  tolua_tostring(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'SetSourceFile'", NULL);
#endif
  {
   self->SetSourceFile(path);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'SetSourceFile'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: FinalizeSettings of class  ParticleLayer */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_ParticleLayer_FinalizeSettings00
static int tolua_VANU_VANU_ParticleLayer_FinalizeSettings00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"ParticleLayer",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  ParticleLayer* self = (ParticleLayer*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'FinalizeSettings'", NULL);
#endif
  {
   self->FinalizeSettings();
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'FinalizeSettings'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: SetRandomSeed of class  ParticleLayer */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_ParticleLayer_SetRandomSeed00
static int tolua_VANU_VANU_ParticleLayer_SetRandomSeed00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"ParticleLayer",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  ParticleLayer* self = (ParticleLayer*)  tolua_tousertype(tolua_S,1,0);
  int seed = 0;
  if (!IntArgument(tolua_S,2,0,"ParticleLayer:SetRandomSeed",&seed)) return 0;
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'SetRandomSeed'", NULL);
#endif
  {
   self->SetRandomSeed(seed);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'SetRandomSeed'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: SetNumParticles of class  ParticleLayer */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_ParticleLayer_SetNumParticles00
static int tolua_VANU_VANU_ParticleLayer_SetNumParticles00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"ParticleLayer",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnumber(tolua_S,3,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,4,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  ParticleLayer* self = (ParticleLayer*)  tolua_tousertype(tolua_S,1,0);
  int count = 0;
  if (!IntArgument(tolua_S,2,0,"ParticleLayer:SetNumParticles",&count)) return 0;
  int preview = 0;
  if (!IntArgument(tolua_S,3,0,"ParticleLayer:SetNumParticles",&preview)) return 0;
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'SetNumParticles'", NULL);
#endif
  {
   self->SetNumParticles(count,preview);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'SetNumParticles'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: GetNumParticles of class  ParticleLayer */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_ParticleLayer_GetNumParticles00
static int tolua_VANU_VANU_ParticleLayer_GetNumParticles00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"ParticleLayer",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnumber(tolua_S,3,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,4,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  ParticleLayer* self = (ParticleLayer*)  tolua_tousertype(tolua_S,1,0);
  int count = 0;
  if (!IntArgument(tolua_S,2,0,"ParticleLayer:GetNumParticles",&count)) return 0;
  int preview = 0;
  if (!IntArgument(tolua_S,3,0,"ParticleLayer:GetNumParticles",&preview)) return 0;
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'GetNumParticles'", NULL);
#endif
  {
   self->GetNumParticles(count,preview);
   tolua_pushnumber(tolua_S,(lua_Number)count);
   tolua_pushnumber(tolua_S,(lua_Number)preview);
  }
 }
 return 2;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'GetNumParticles'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: SetLifetime of class  ParticleLayer */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_ParticleLayer_SetLifetime00
static int tolua_VANU_VANU_ParticleLayer_SetLifetime00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"ParticleLayer",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  ParticleLayer* self = (ParticleLayer*)  tolua_tousertype(tolua_S,1,0);
  int frames = 0;
  if (!FrameArgument(tolua_S,2,0,"ParticleLayer:SetLifetime",&frames)) return 0;
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'SetLifetime'", NULL);
#endif
  {
   self->SetLifetime(frames);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'SetLifetime'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: Lifetime of class  ParticleLayer */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_ParticleLayer_Lifetime00
static int tolua_VANU_VANU_ParticleLayer_Lifetime00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"ParticleLayer",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  ParticleLayer* self = (ParticleLayer*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'Lifetime'", NULL);
#endif
  {
   int tolua_ret = (int)  self->Lifetime();
   tolua_pushnumber(tolua_S,(lua_Number)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'Lifetime'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: SetOrientation of class  ParticleLayer */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_ParticleLayer_SetOrientation00
static int tolua_VANU_VANU_ParticleLayer_SetOrientation00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"ParticleLayer",0,&tolua_err) ||
     !tolua_isboolean(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  ParticleLayer* self = (ParticleLayer*)  tolua_tousertype(tolua_S,1,0);
  bool on = ((bool)  tolua_toboolean(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'SetOrientation'", NULL);
#endif
  {
   self->SetOrientation(on);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'SetOrientation'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: Orientation of class  ParticleLayer */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_ParticleLayer_Orientation00
static int tolua_VANU_VANU_ParticleLayer_Orientation00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"ParticleLayer",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  ParticleLayer* self = (ParticleLayer*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'Orientation'", NULL);
#endif
  {
   bool tolua_ret = (bool)  self->Orientation();
   tolua_pushboolean(tolua_S,(bool)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'Orientation'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: SetFreeFloating of class  ParticleLayer */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_ParticleLayer_SetFreeFloating00
static int tolua_VANU_VANU_ParticleLayer_SetFreeFloating00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"ParticleLayer",0,&tolua_err) ||
     !tolua_isboolean(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  ParticleLayer* self = (ParticleLayer*)  tolua_tousertype(tolua_S,1,0);
  bool on = ((bool)  tolua_toboolean(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'SetFreeFloating'", NULL);
#endif
  {
   self->SetFreeFloating(on);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'SetFreeFloating'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: FreeFloating of class  ParticleLayer */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_ParticleLayer_FreeFloating00
static int tolua_VANU_VANU_ParticleLayer_FreeFloating00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"ParticleLayer",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  ParticleLayer* self = (ParticleLayer*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'FreeFloating'", NULL);
#endif
  {
   bool tolua_ret = (bool)  self->FreeFloating();
   tolua_pushboolean(tolua_S,(bool)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'FreeFloating'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: SetEvenlySpaced of class  ParticleLayer */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_ParticleLayer_SetEvenlySpaced00
static int tolua_VANU_VANU_ParticleLayer_SetEvenlySpaced00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"ParticleLayer",0,&tolua_err) ||
     !tolua_isboolean(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  ParticleLayer* self = (ParticleLayer*)  tolua_tousertype(tolua_S,1,0);
  bool on = ((bool)  tolua_toboolean(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'SetEvenlySpaced'", NULL);
#endif
  {
   self->SetEvenlySpaced(on);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'SetEvenlySpaced'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: EvenlySpaced of class  ParticleLayer */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_ParticleLayer_EvenlySpaced00
static int tolua_VANU_VANU_ParticleLayer_EvenlySpaced00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"ParticleLayer",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  ParticleLayer* self = (ParticleLayer*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'EvenlySpaced'", NULL);
#endif
  {
   bool tolua_ret = (bool)  self->EvenlySpaced();
   tolua_pushboolean(tolua_S,(bool)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'EvenlySpaced'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: SetRandomStartTime of class  ParticleLayer */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_ParticleLayer_SetRandomStartTime00
static int tolua_VANU_VANU_ParticleLayer_SetRandomStartTime00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"ParticleLayer",0,&tolua_err) ||
     !tolua_isboolean(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  ParticleLayer* self = (ParticleLayer*)  tolua_tousertype(tolua_S,1,0);
  bool on = ((bool)  tolua_toboolean(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'SetRandomStartTime'", NULL);
#endif
  {
   self->SetRandomStartTime(on);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'SetRandomStartTime'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: RandomStartTime of class  ParticleLayer */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_ParticleLayer_RandomStartTime00
static int tolua_VANU_VANU_ParticleLayer_RandomStartTime00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"ParticleLayer",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  ParticleLayer* self = (ParticleLayer*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'RandomStartTime'", NULL);
#endif
  {
   bool tolua_ret = (bool)  self->RandomStartTime();
   tolua_pushboolean(tolua_S,(bool)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'RandomStartTime'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: SetSourceDimensions of class  ParticleLayer */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_ParticleLayer_SetSourceDimensions00
static int tolua_VANU_VANU_ParticleLayer_SetSourceDimensions00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"ParticleLayer",0,&tolua_err) ||
     !tolua_isusertype(tolua_S,2,"const QE_Vector3",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  ParticleLayer* self = (ParticleLayer*)  tolua_tousertype(tolua_S,1,0);
  const QE_Vector3* size = ((const QE_Vector3*)  tolua_tousertype(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'SetSourceDimensions'", NULL);
#endif
  {
   SetSourceDimensions(self,size);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'SetSourceDimensions'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: SourceDimensions of class  ParticleLayer */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_ParticleLayer_SourceDimensions00
static int tolua_VANU_VANU_ParticleLayer_SourceDimensions00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"ParticleLayer",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  ParticleLayer* self = (ParticleLayer*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'SourceDimensions'", NULL);
#endif
  {
   QE_Vector3 tolua_ret = (QE_Vector3)  self->SourceDimensions();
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
 tolua_error(tolua_S,"#ferror in function 'SourceDimensions'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: SetDirection of class  ParticleLayer */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_ParticleLayer_SetDirection00
static int tolua_VANU_VANU_ParticleLayer_SetDirection00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"ParticleLayer",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnumber(tolua_S,3,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,4,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  ParticleLayer* self = (ParticleLayer*)  tolua_tousertype(tolua_S,1,0);
  float direction = ((float)  tolua_tonumber(tolua_S,2,0));
  float spread = ((float)  tolua_tonumber(tolua_S,3,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'SetDirection'", NULL);
#endif
  {
   self->SetDirection(direction,spread);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'SetDirection'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: GetDirection of class  ParticleLayer */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_ParticleLayer_GetDirection00
static int tolua_VANU_VANU_ParticleLayer_GetDirection00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"ParticleLayer",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnumber(tolua_S,3,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,4,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  ParticleLayer* self = (ParticleLayer*)  tolua_tousertype(tolua_S,1,0);
  float direction = ((float)  tolua_tonumber(tolua_S,2,0));
  float spread = ((float)  tolua_tonumber(tolua_S,3,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'GetDirection'", NULL);
#endif
  {
   self->GetDirection(direction,spread);
   tolua_pushnumber(tolua_S,(lua_Number)direction);
   tolua_pushnumber(tolua_S,(lua_Number)spread);
  }
 }
 return 2;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'GetDirection'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: SetVelocity of class  ParticleLayer */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_ParticleLayer_SetVelocity00
static int tolua_VANU_VANU_ParticleLayer_SetVelocity00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"ParticleLayer",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnumber(tolua_S,3,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,4,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  ParticleLayer* self = (ParticleLayer*)  tolua_tousertype(tolua_S,1,0);
  float velocity = ((float)  tolua_tonumber(tolua_S,2,0));
  float spread = ((float)  tolua_tonumber(tolua_S,3,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'SetVelocity'", NULL);
#endif
  {
   self->SetVelocity(velocity,spread);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'SetVelocity'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: GetVelocity of class  ParticleLayer */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_ParticleLayer_GetVelocity00
static int tolua_VANU_VANU_ParticleLayer_GetVelocity00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"ParticleLayer",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnumber(tolua_S,3,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,4,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  ParticleLayer* self = (ParticleLayer*)  tolua_tousertype(tolua_S,1,0);
  float velocity = ((float)  tolua_tonumber(tolua_S,2,0));
  float spread = ((float)  tolua_tonumber(tolua_S,3,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'GetVelocity'", NULL);
#endif
  {
   self->GetVelocity(velocity,spread);
   tolua_pushnumber(tolua_S,(lua_Number)velocity);
   tolua_pushnumber(tolua_S,(lua_Number)spread);
  }
 }
 return 2;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'GetVelocity'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: SetDamping of class  ParticleLayer */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_ParticleLayer_SetDamping00
static int tolua_VANU_VANU_ParticleLayer_SetDamping00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"ParticleLayer",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  ParticleLayer* self = (ParticleLayer*)  tolua_tousertype(tolua_S,1,0);
  float damping = ((float)  tolua_tonumber(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'SetDamping'", NULL);
#endif
  {
   self->SetDamping(damping);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'SetDamping'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: Damping of class  ParticleLayer */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_ParticleLayer_Damping00
static int tolua_VANU_VANU_ParticleLayer_Damping00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"ParticleLayer",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  ParticleLayer* self = (ParticleLayer*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'Damping'", NULL);
#endif
  {
   float tolua_ret = (float)  self->Damping();
   tolua_pushnumber(tolua_S,(lua_Number)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'Damping'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: SetAcceleration of class  ParticleLayer */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_ParticleLayer_SetAcceleration00
static int tolua_VANU_VANU_ParticleLayer_SetAcceleration00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"ParticleLayer",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnumber(tolua_S,3,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,4,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  ParticleLayer* self = (ParticleLayer*)  tolua_tousertype(tolua_S,1,0);
  float angle = ((float)  tolua_tonumber(tolua_S,2,0));
  float rate = ((float)  tolua_tonumber(tolua_S,3,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'SetAcceleration'", NULL);
#endif
  {
   self->SetAcceleration(angle,rate);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'SetAcceleration'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: GetAcceleration of class  ParticleLayer */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_ParticleLayer_GetAcceleration00
static int tolua_VANU_VANU_ParticleLayer_GetAcceleration00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"ParticleLayer",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnumber(tolua_S,3,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,4,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  ParticleLayer* self = (ParticleLayer*)  tolua_tousertype(tolua_S,1,0);
  float angle = ((float)  tolua_tonumber(tolua_S,2,0));
  float rate = ((float)  tolua_tonumber(tolua_S,3,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'GetAcceleration'", NULL);
#endif
  {
   self->GetAcceleration(angle,rate);
   tolua_pushnumber(tolua_S,(lua_Number)angle);
   tolua_pushnumber(tolua_S,(lua_Number)rate);
  }
 }
 return 2;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'GetAcceleration'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: SetFullSpeedStart of class  ParticleLayer */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_ParticleLayer_SetFullSpeedStart00
static int tolua_VANU_VANU_ParticleLayer_SetFullSpeedStart00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"ParticleLayer",0,&tolua_err) ||
     !tolua_isboolean(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  ParticleLayer* self = (ParticleLayer*)  tolua_tousertype(tolua_S,1,0);
  bool on = ((bool)  tolua_toboolean(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'SetFullSpeedStart'", NULL);
#endif
  {
   self->SetFullSpeedStart(on);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'SetFullSpeedStart'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: FullSpeedStart of class  ParticleLayer */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_ParticleLayer_FullSpeedStart00
static int tolua_VANU_VANU_ParticleLayer_FullSpeedStart00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"ParticleLayer",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  ParticleLayer* self = (ParticleLayer*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'FullSpeedStart'", NULL);
#endif
  {
   bool tolua_ret = (bool)  self->FullSpeedStart();
   tolua_pushboolean(tolua_S,(bool)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'FullSpeedStart'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: RunningTrack of class  ParticleLayer */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_ParticleLayer_RunningTrack00
static int tolua_VANU_VANU_ParticleLayer_RunningTrack00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"ParticleLayer",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  ParticleLayer* self = (ParticleLayer*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'RunningTrack'", NULL);
#endif
  {
   AnimBool& tolua_ret = (AnimBool&)  self->RunningTrack();
    tolua_pushusertype(tolua_S,(void*)&tolua_ret,"AnimBool");
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'RunningTrack'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: SetSourceMesh of class  Mesh3DLayer */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_Mesh3DLayer_SetSourceMesh00
static int tolua_VANU_VANU_Mesh3DLayer_SetSourceMesh00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"Mesh3DLayer",0,&tolua_err) ||
     !tolua_isstring(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  Mesh3DLayer* self = (Mesh3DLayer*)  tolua_tousertype(tolua_S,1,0);
  const char* path = ((const char*)  tolua_tostring(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'SetSourceMesh'", NULL);
#endif
  {
   self->SetSourceMesh(path);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'SetSourceMesh'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: SourceMesh of class  Mesh3DLayer */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_Mesh3DLayer_SourceMesh00
static int tolua_VANU_VANU_Mesh3DLayer_SourceMesh00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"Mesh3DLayer",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  Mesh3DLayer* self = (Mesh3DLayer*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'SourceMesh'", NULL);
#endif
  {
   const char* tolua_ret = (const char*)  self->SourceMesh();
   tolua_pushstring(tolua_S,(const char*)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'SourceMesh'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: SetEdgeOffset of class  Mesh3DLayer */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_Mesh3DLayer_SetEdgeOffset00
static int tolua_VANU_VANU_Mesh3DLayer_SetEdgeOffset00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"Mesh3DLayer",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  Mesh3DLayer* self = (Mesh3DLayer*)  tolua_tousertype(tolua_S,1,0);
  float offset = ((float)  tolua_tonumber(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'SetEdgeOffset'", NULL);
#endif
  {
   self->SetEdgeOffset(offset);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'SetEdgeOffset'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: EdgeOffset of class  Mesh3DLayer */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_Mesh3DLayer_EdgeOffset00
static int tolua_VANU_VANU_Mesh3DLayer_EdgeOffset00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"Mesh3DLayer",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  Mesh3DLayer* self = (Mesh3DLayer*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'EdgeOffset'", NULL);
#endif
  {
   float tolua_ret = (float)  self->EdgeOffset();
   tolua_pushnumber(tolua_S,(lua_Number)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'EdgeOffset'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: new of class  QE_MemoryStream */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_LayerState_new00
static int tolua_VANU_VANU_LayerState_new00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertable(tolua_S,1,"QE_MemoryStream",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  {
   QE_MemoryStream* tolua_ret = (QE_MemoryStream*)  Mtolua_new((QE_MemoryStream)());
    tolua_pushusertype(tolua_S,(void*)tolua_ret,"QE_MemoryStream");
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

/* method: new_local of class  QE_MemoryStream */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_LayerState_new00_local
static int tolua_VANU_VANU_LayerState_new00_local(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertable(tolua_S,1,"QE_MemoryStream",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  {
   QE_MemoryStream* tolua_ret = (QE_MemoryStream*)  Mtolua_new((QE_MemoryStream)());
    tolua_pushusertype(tolua_S,(void*)tolua_ret,"QE_MemoryStream");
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

/* method: delete of class  QE_MemoryStream */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_LayerState_delete00
static int tolua_VANU_VANU_LayerState_delete00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"QE_MemoryStream",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_MemoryStream* self = (QE_MemoryStream*)  tolua_tousertype(tolua_S,1,0);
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

/* get function: fCameraTrack of class  VanuDoc */
#ifndef TOLUA_DISABLE_tolua_get_VanuDoc_fCameraTrack
static int tolua_get_VanuDoc_fCameraTrack(lua_State* tolua_S)
{
  VanuDoc* self = (VanuDoc*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fCameraTrack'",NULL);
#endif
   tolua_pushusertype(tolua_S,(void*)&self->fCameraTrack,"AnimVec3");
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: fCameraTrack of class  VanuDoc */
#ifndef TOLUA_DISABLE_tolua_set_VanuDoc_fCameraTrack
static int tolua_set_VanuDoc_fCameraTrack(lua_State* tolua_S)
{
  VanuDoc* self = (VanuDoc*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fCameraTrack'",NULL);
  if ((tolua_isvaluenil(tolua_S,2,&tolua_err) || !tolua_isusertype(tolua_S,2,"AnimVec3",0,&tolua_err)))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  self->fCameraTrack = *((AnimVec3*)  tolua_tousertype(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* get function: fCameraZoom of class  VanuDoc */
#ifndef TOLUA_DISABLE_tolua_get_VanuDoc_fCameraZoom
static int tolua_get_VanuDoc_fCameraZoom(lua_State* tolua_S)
{
  VanuDoc* self = (VanuDoc*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fCameraZoom'",NULL);
#endif
   tolua_pushusertype(tolua_S,(void*)&self->fCameraZoom,"AnimVal");
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: fCameraZoom of class  VanuDoc */
#ifndef TOLUA_DISABLE_tolua_set_VanuDoc_fCameraZoom
static int tolua_set_VanuDoc_fCameraZoom(lua_State* tolua_S)
{
  VanuDoc* self = (VanuDoc*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fCameraZoom'",NULL);
  if ((tolua_isvaluenil(tolua_S,2,&tolua_err) || !tolua_isusertype(tolua_S,2,"AnimVal",0,&tolua_err)))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  self->fCameraZoom = *((AnimVal*)  tolua_tousertype(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* get function: fCameraRoll of class  VanuDoc */
#ifndef TOLUA_DISABLE_tolua_get_VanuDoc_fCameraRoll
static int tolua_get_VanuDoc_fCameraRoll(lua_State* tolua_S)
{
  VanuDoc* self = (VanuDoc*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fCameraRoll'",NULL);
#endif
   tolua_pushusertype(tolua_S,(void*)&self->fCameraRoll,"AnimVal");
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: fCameraRoll of class  VanuDoc */
#ifndef TOLUA_DISABLE_tolua_set_VanuDoc_fCameraRoll
static int tolua_set_VanuDoc_fCameraRoll(lua_State* tolua_S)
{
  VanuDoc* self = (VanuDoc*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fCameraRoll'",NULL);
  if ((tolua_isvaluenil(tolua_S,2,&tolua_err) || !tolua_isusertype(tolua_S,2,"AnimVal",0,&tolua_err)))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  self->fCameraRoll = *((AnimVal*)  tolua_tousertype(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* get function: fCameraPanTilt of class  VanuDoc */
#ifndef TOLUA_DISABLE_tolua_get_VanuDoc_fCameraPanTilt
static int tolua_get_VanuDoc_fCameraPanTilt(lua_State* tolua_S)
{
  VanuDoc* self = (VanuDoc*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fCameraPanTilt'",NULL);
#endif
   tolua_pushusertype(tolua_S,(void*)&self->fCameraPanTilt,"AnimVec2");
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: fCameraPanTilt of class  VanuDoc */
#ifndef TOLUA_DISABLE_tolua_set_VanuDoc_fCameraPanTilt
static int tolua_set_VanuDoc_fCameraPanTilt(lua_State* tolua_S)
{
  VanuDoc* self = (VanuDoc*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fCameraPanTilt'",NULL);
  if ((tolua_isvaluenil(tolua_S,2,&tolua_err) || !tolua_isusertype(tolua_S,2,"AnimVec2",0,&tolua_err)))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  self->fCameraPanTilt = *((AnimVec2*)  tolua_tousertype(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* method: CountLayers of class  VanuDoc */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_VanuDoc_CountLayers00
static int tolua_VANU_VANU_VanuDoc_CountLayers00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"VanuDoc",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  VanuDoc* self = (VanuDoc*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'CountLayers'", NULL);
#endif
  {
   int tolua_ret = (int)  self->CountLayers();
   tolua_pushnumber(tolua_S,(lua_Number)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'CountLayers'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: Layer of class  VanuDoc */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_VanuDoc_Layer00
static int tolua_VANU_VANU_VanuDoc_Layer00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"VanuDoc",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  VanuDoc* self = (VanuDoc*)  tolua_tousertype(tolua_S,1,0);
  int i = 0;
  if (!IntArgument(tolua_S,2,0,"VanuDoc:Layer",&i)) return 0;
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'Layer'", NULL);
#endif
  {
   VanuLayer* tolua_ret = (VanuLayer*)  self->Layer(i);
    tolua_pushusertype(tolua_S,(void*)tolua_ret,"VanuLayer");
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'Layer'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: LayerByName of class  VanuDoc */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_VanuDoc_LayerByName00
static int tolua_VANU_VANU_VanuDoc_LayerByName00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"VanuDoc",0,&tolua_err) ||
     !tolua_isstring(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  VanuDoc* self = (VanuDoc*)  tolua_tousertype(tolua_S,1,0);
  const char* name = ((const char*)  tolua_tostring(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'LayerByName'", NULL);
#endif
  {
   VanuLayer* tolua_ret = (VanuLayer*)  self->LayerByName(name);
    tolua_pushusertype(tolua_S,(void*)tolua_ret,"VanuLayer");
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'LayerByName'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: Path of class  VanuDoc */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_VanuDoc_Path00
static int tolua_VANU_VANU_VanuDoc_Path00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"VanuDoc",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  VanuDoc* self = (VanuDoc*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'Path'", NULL);
#endif
  {
   const char* tolua_ret = (const char*)  self->Path();
   tolua_pushstring(tolua_S,(const char*)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'Path'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: PrepUndo of class  VanuDoc */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_VanuDoc_PrepUndo00
static int tolua_VANU_VANU_VanuDoc_PrepUndo00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"VanuDoc",0,&tolua_err) ||
     !tolua_isusertype(tolua_S,2,"VanuLayer",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  VanuDoc* self = (VanuDoc*)  tolua_tousertype(tolua_S,1,0);
  VanuLayer* layer = ((VanuLayer*)  tolua_tousertype(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'PrepUndo'", NULL);
#endif
  {
   PrepUndo(self,layer);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'PrepUndo'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: WriteLayerState of class  VanuDoc */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_VanuDoc_WriteLayerState00
static int tolua_VANU_VANU_VanuDoc_WriteLayerState00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"VanuDoc",0,&tolua_err) ||
     !tolua_isusertype(tolua_S,2,"QE_MemoryStream",0,&tolua_err) ||
     !tolua_isusertype(tolua_S,3,"VanuLayer",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,4,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  VanuDoc* self = (VanuDoc*)  tolua_tousertype(tolua_S,1,0);
  QE_MemoryStream* state = ((QE_MemoryStream*)  tolua_tousertype(tolua_S,2,0));
  VanuLayer* layer = ((VanuLayer*)  tolua_tousertype(tolua_S,3,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'WriteLayerState'", NULL);
#endif
  {
   WriteLayerState(self,state,layer);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'WriteLayerState'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: PrepUndoFrom of class  VanuDoc */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_VanuDoc_PrepUndoFrom00
static int tolua_VANU_VANU_VanuDoc_PrepUndoFrom00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"VanuDoc",0,&tolua_err) ||
     !tolua_isusertype(tolua_S,2,"VanuLayer",0,&tolua_err) ||
     !tolua_isusertype(tolua_S,3,"QE_MemoryStream",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,4,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  VanuDoc* self = (VanuDoc*)  tolua_tousertype(tolua_S,1,0);
  VanuLayer* layer = ((VanuLayer*)  tolua_tousertype(tolua_S,2,0));
  QE_MemoryStream* state = ((QE_MemoryStream*)  tolua_tousertype(tolua_S,3,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'PrepUndoFrom'", NULL);
#endif
  {
   PrepUndoFrom(self,layer,state);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'PrepUndoFrom'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: PrepUndoAfterChange of class  VanuDoc */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_VanuDoc_PrepUndoAfterChange00
static int tolua_VANU_VANU_VanuDoc_PrepUndoAfterChange00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"VanuDoc",0,&tolua_err) ||
     !tolua_isusertype(tolua_S,2,"VanuLayer",0,&tolua_err) ||
     !tolua_isusertype(tolua_S,3,"QE_MemoryStream",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,4,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  VanuDoc* self = (VanuDoc*)  tolua_tousertype(tolua_S,1,0);
  VanuLayer* layer = ((VanuLayer*)  tolua_tousertype(tolua_S,2,0));
  QE_MemoryStream* state = ((QE_MemoryStream*)  tolua_tousertype(tolua_S,3,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'PrepUndoAfterChange'", NULL);
#endif
  {
   tolua_outside bool tolua_ret = (tolua_outside bool)  PrepUndoAfterChange(self,layer,state);
   tolua_pushboolean(tolua_S,(bool)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'PrepUndoAfterChange'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: SetDirty of class  VanuDoc */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_VanuDoc_SetDirty00
static int tolua_VANU_VANU_VanuDoc_SetDirty00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"VanuDoc",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  VanuDoc* self = (VanuDoc*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'SetDirty'", NULL);
#endif
  {
   self->SetDirty();
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'SetDirty'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: AnimDuration of class  VanuDoc */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_VanuDoc_AnimDuration00
static int tolua_VANU_VANU_VanuDoc_AnimDuration00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"VanuDoc",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  VanuDoc* self = (VanuDoc*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'AnimDuration'", NULL);
#endif
  {
   int tolua_ret = (int)  self->AnimDuration();
   tolua_pushnumber(tolua_S,(lua_Number)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'AnimDuration'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: Width of class  VanuDoc */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_VanuDoc_Width00
static int tolua_VANU_VANU_VanuDoc_Width00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"VanuDoc",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  VanuDoc* self = (VanuDoc*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'Width'", NULL);
#endif
  {
   int tolua_ret = (int)  self->Width();
   tolua_pushnumber(tolua_S,(lua_Number)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'Width'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: Height of class  VanuDoc */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_VanuDoc_Height00
static int tolua_VANU_VANU_VanuDoc_Height00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"VanuDoc",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  VanuDoc* self = (VanuDoc*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'Height'", NULL);
#endif
  {
   int tolua_ret = (int)  self->Height();
   tolua_pushnumber(tolua_S,(lua_Number)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'Height'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: SetShape of class  VanuDoc */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_VanuDoc_SetShape00
static int tolua_VANU_VANU_VanuDoc_SetShape00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"VanuDoc",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnumber(tolua_S,3,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,4,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  VanuDoc* self = (VanuDoc*)  tolua_tousertype(tolua_S,1,0);
  int width = 0;
  if (!IntArgument(tolua_S,2,0,"VanuDoc:SetShape",&width)) return 0;
  int height = 0;
  if (!IntArgument(tolua_S,3,0,"VanuDoc:SetShape",&height)) return 0;
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'SetShape'", NULL);
#endif
  {
   self->SetShape(width,height);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'SetShape'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: AspectRatio of class  VanuDoc */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_VanuDoc_AspectRatio00
static int tolua_VANU_VANU_VanuDoc_AspectRatio00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"VanuDoc",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  VanuDoc* self = (VanuDoc*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'AspectRatio'", NULL);
#endif
  {
   float tolua_ret = (float)  self->AspectRatio();
   tolua_pushnumber(tolua_S,(lua_Number)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'AspectRatio'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: StartFrame of class  VanuDoc */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_VanuDoc_StartFrame00
static int tolua_VANU_VANU_VanuDoc_StartFrame00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"VanuDoc",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  VanuDoc* self = (VanuDoc*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'StartFrame'", NULL);
#endif
  {
   int tolua_ret = (int)  self->StartFrame();
   tolua_pushnumber(tolua_S,(lua_Number)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'StartFrame'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: SetStartFrame of class  VanuDoc */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_VanuDoc_SetStartFrame00
static int tolua_VANU_VANU_VanuDoc_SetStartFrame00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"VanuDoc",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  VanuDoc* self = (VanuDoc*)  tolua_tousertype(tolua_S,1,0);
  int frame = 0;
  if (!FrameArgument(tolua_S,2,0,"VanuDoc:SetStartFrame",&frame)) return 0;
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'SetStartFrame'", NULL);
#endif
  {
   self->SetStartFrame(frame);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'SetStartFrame'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: EndFrame of class  VanuDoc */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_VanuDoc_EndFrame00
static int tolua_VANU_VANU_VanuDoc_EndFrame00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"VanuDoc",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  VanuDoc* self = (VanuDoc*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'EndFrame'", NULL);
#endif
  {
   int tolua_ret = (int)  self->EndFrame();
   tolua_pushnumber(tolua_S,(lua_Number)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'EndFrame'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: SetEndFrame of class  VanuDoc */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_VanuDoc_SetEndFrame00
static int tolua_VANU_VANU_VanuDoc_SetEndFrame00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"VanuDoc",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  VanuDoc* self = (VanuDoc*)  tolua_tousertype(tolua_S,1,0);
  int frame = 0;
  if (!FrameArgument(tolua_S,2,0,"VanuDoc:SetEndFrame",&frame)) return 0;
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'SetEndFrame'", NULL);
#endif
  {
   self->SetEndFrame(frame);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'SetEndFrame'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: Fps of class  VanuDoc */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_VanuDoc_Fps00
static int tolua_VANU_VANU_VanuDoc_Fps00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"VanuDoc",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  VanuDoc* self = (VanuDoc*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'Fps'", NULL);
#endif
  {
   float tolua_ret = (float)  self->Fps();
   tolua_pushnumber(tolua_S,(lua_Number)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'Fps'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: IsOutsideViewEnabled of class  VanuDoc */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_VanuDoc_IsOutsideViewEnabled00
static int tolua_VANU_VANU_VanuDoc_IsOutsideViewEnabled00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"VanuDoc",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  VanuDoc* self = (VanuDoc*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'IsOutsideViewEnabled'", NULL);
#endif
  {
   bool tolua_ret = (bool)  self->IsOutsideViewEnabled();
   tolua_pushboolean(tolua_S,(bool)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'IsOutsideViewEnabled'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: GetOutsideViewMatrix of class  VanuDoc */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_VanuDoc_GetOutsideViewMatrix00
static int tolua_VANU_VANU_VanuDoc_GetOutsideViewMatrix00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"VanuDoc",0,&tolua_err) ||
     !tolua_isusertype(tolua_S,2,"QE_Matrix",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  VanuDoc* self = (VanuDoc*)  tolua_tousertype(tolua_S,1,0);
  QE_Matrix* m = ((QE_Matrix*)  tolua_tousertype(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'GetOutsideViewMatrix'", NULL);
#endif
  {
   GetOutsideViewMatrix(self,m);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'GetOutsideViewMatrix'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: Soundtrack of class  VanuDoc */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_VanuDoc_Soundtrack00
static int tolua_VANU_VANU_VanuDoc_Soundtrack00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"VanuDoc",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  VanuDoc* self = (VanuDoc*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'Soundtrack'", NULL);
#endif
  {
   tolua_outside  const char* tolua_ret = (tolua_outside  const char*)  Soundtrack(self);
   tolua_pushstring(tolua_S,(const char*)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'Soundtrack'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: DepthSort of class  VanuDoc */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_VanuDoc_DepthSort00
static int tolua_VANU_VANU_VanuDoc_DepthSort00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"VanuDoc",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  VanuDoc* self = (VanuDoc*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'DepthSort'", NULL);
#endif
  {
   self->DepthSort();
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'DepthSort'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* get function: fSelected of class  M_Point */
#ifndef TOLUA_DISABLE_tolua_get_M_Point_fSelected
static int tolua_get_M_Point_fSelected(lua_State* tolua_S)
{
  M_Point* self = (M_Point*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fSelected'",NULL);
#endif
  tolua_pushboolean(tolua_S,(bool)self->fSelected);
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: fSelected of class  M_Point */
#ifndef TOLUA_DISABLE_tolua_set_M_Point_fSelected
static int tolua_set_M_Point_fSelected(lua_State* tolua_S)
{
  M_Point* self = (M_Point*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fSelected'",NULL);
  if (!tolua_isboolean(tolua_S,2,0,&tolua_err))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  self->fSelected = ((bool)  tolua_toboolean(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* get function: fPrevSelected of class  M_Point */
#ifndef TOLUA_DISABLE_tolua_get_M_Point_fPrevSelected
static int tolua_get_M_Point_fPrevSelected(lua_State* tolua_S)
{
  M_Point* self = (M_Point*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fPrevSelected'",NULL);
#endif
  tolua_pushboolean(tolua_S,(bool)self->fPrevSelected);
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: fPrevSelected of class  M_Point */
#ifndef TOLUA_DISABLE_tolua_set_M_Point_fPrevSelected
static int tolua_set_M_Point_fPrevSelected(lua_State* tolua_S)
{
  M_Point* self = (M_Point*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fPrevSelected'",NULL);
  if (!tolua_isboolean(tolua_S,2,0,&tolua_err))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  self->fPrevSelected = ((bool)  tolua_toboolean(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* get function: fPos of class  M_Point */
#ifndef TOLUA_DISABLE_tolua_get_M_Point_fPos
static int tolua_get_M_Point_fPos(lua_State* tolua_S)
{
  M_Point* self = (M_Point*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fPos'",NULL);
#endif
   tolua_pushusertype(tolua_S,(void*)&self->fPos,"QE_Vector2");
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: fPos of class  M_Point */
#ifndef TOLUA_DISABLE_tolua_set_M_Point_fPos
static int tolua_set_M_Point_fPos(lua_State* tolua_S)
{
  M_Point* self = (M_Point*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fPos'",NULL);
  if ((tolua_isvaluenil(tolua_S,2,&tolua_err) || !tolua_isusertype(tolua_S,2,"QE_Vector2",0,&tolua_err)))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  self->fPos = *((QE_Vector2*)  tolua_tousertype(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* get function: fTempPos of class  M_Point */
#ifndef TOLUA_DISABLE_tolua_get_M_Point_fTempPos
static int tolua_get_M_Point_fTempPos(lua_State* tolua_S)
{
  M_Point* self = (M_Point*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fTempPos'",NULL);
#endif
   tolua_pushusertype(tolua_S,(void*)&self->fTempPos,"QE_Vector2");
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: fTempPos of class  M_Point */
#ifndef TOLUA_DISABLE_tolua_set_M_Point_fTempPos
static int tolua_set_M_Point_fTempPos(lua_State* tolua_S)
{
  M_Point* self = (M_Point*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fTempPos'",NULL);
  if ((tolua_isvaluenil(tolua_S,2,&tolua_err) || !tolua_isusertype(tolua_S,2,"QE_Vector2",0,&tolua_err)))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  self->fTempPos = *((QE_Vector2*)  tolua_tousertype(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* get function: fAnimPos of class  M_Point */
#ifndef TOLUA_DISABLE_tolua_get_M_Point_fAnimPos
static int tolua_get_M_Point_fAnimPos(lua_State* tolua_S)
{
  M_Point* self = (M_Point*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fAnimPos'",NULL);
#endif
   tolua_pushusertype(tolua_S,(void*)&self->fAnimPos,"AnimVec2");
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: fAnimPos of class  M_Point */
#ifndef TOLUA_DISABLE_tolua_set_M_Point_fAnimPos
static int tolua_set_M_Point_fAnimPos(lua_State* tolua_S)
{
  M_Point* self = (M_Point*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fAnimPos'",NULL);
  if ((tolua_isvaluenil(tolua_S,2,&tolua_err) || !tolua_isusertype(tolua_S,2,"AnimVec2",0,&tolua_err)))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  self->fAnimPos = *((AnimVec2*)  tolua_tousertype(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* get function: fWidth of class  M_Point */
#ifndef TOLUA_DISABLE_tolua_get_M_Point_fWidth
static int tolua_get_M_Point_fWidth(lua_State* tolua_S)
{
  M_Point* self = (M_Point*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fWidth'",NULL);
#endif
   tolua_pushusertype(tolua_S,(void*)&self->fWidth,"AnimVal");
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: fWidth of class  M_Point */
#ifndef TOLUA_DISABLE_tolua_set_M_Point_fWidth
static int tolua_set_M_Point_fWidth(lua_State* tolua_S)
{
  M_Point* self = (M_Point*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fWidth'",NULL);
  if ((tolua_isvaluenil(tolua_S,2,&tolua_err) || !tolua_isusertype(tolua_S,2,"AnimVal",0,&tolua_err)))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  self->fWidth = *((AnimVal*)  tolua_tousertype(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* get function: fTempWidth of class  M_Point */
#ifndef TOLUA_DISABLE_tolua_get_M_Point_fTempWidth
static int tolua_get_M_Point_fTempWidth(lua_State* tolua_S)
{
  M_Point* self = (M_Point*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fTempWidth'",NULL);
#endif
  tolua_pushnumber(tolua_S,(lua_Number)self->fTempWidth);
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: fTempWidth of class  M_Point */
#ifndef TOLUA_DISABLE_tolua_set_M_Point_fTempWidth
static int tolua_set_M_Point_fTempWidth(lua_State* tolua_S)
{
  M_Point* self = (M_Point*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fTempWidth'",NULL);
  if (!tolua_isnumber(tolua_S,2,0,&tolua_err))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  self->fTempWidth = ((float)  tolua_tonumber(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* get function: fParent of class  M_Point */
#ifndef TOLUA_DISABLE_tolua_get_M_Point_fParent
static int tolua_get_M_Point_fParent(lua_State* tolua_S)
{
  M_Point* self = (M_Point*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fParent'",NULL);
#endif
  tolua_pushnumber(tolua_S,(lua_Number)self->fParent);
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: fParent of class  M_Point */
#ifndef TOLUA_DISABLE_tolua_set_M_Point_fParent
static int tolua_set_M_Point_fParent(lua_State* tolua_S)
{
  M_Point* self = (M_Point*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fParent'",NULL);
  if (!tolua_isnumber(tolua_S,2,0,&tolua_err))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  int value = 0;
  if (!IntArgument(tolua_S,2,0,"M_Point.fParent",&value)) return 0;
  self->fParent = value
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* method: GetNumCurves of class  M_Point */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_M_Point_CountCurves00
static int tolua_VANU_VANU_M_Point_CountCurves00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"M_Point",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  M_Point* self = (M_Point*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'GetNumCurves'", NULL);
#endif
  {
   int tolua_ret = (int)  self->GetNumCurves();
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

/* method: GetCurve of class  M_Point */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_M_Point_Curve00
static int tolua_VANU_VANU_M_Point_Curve00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"M_Point",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnumber(tolua_S,3,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,4,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  M_Point* self = (M_Point*)  tolua_tousertype(tolua_S,1,0);
  int i = 0;
  if (!IntArgument(tolua_S,2,0,"M_Point:Curve",&i)) return 0;
  int ptID = 0;
  if (!IntArgument(tolua_S,3,0,"M_Point:Curve",&ptID)) return 0;
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'GetCurve'", NULL);
#endif
  {
   tolua_outside M_Curve* tolua_ret = (tolua_outside M_Curve*)  GetCurve(self,i,ptID);
    tolua_pushusertype(tolua_S,(void*)tolua_ret,"M_Curve");
   tolua_pushnumber(tolua_S,(lua_Number)ptID);
  }
 }
 return 2;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'Curve'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: SetPos of class  M_Point */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_M_Point_SetPos00
static int tolua_VANU_VANU_M_Point_SetPos00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"M_Point",0,&tolua_err) ||
     !tolua_isusertype(tolua_S,2,"QE_Vector2",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,3,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,4,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  M_Point* self = (M_Point*)  tolua_tousertype(tolua_S,1,0);
  QE_Vector2* pos = ((QE_Vector2*)  tolua_tousertype(tolua_S,2,0));
  int frame = 0;
  if (!FrameArgument(tolua_S,3,0,"M_Point:SetPos",&frame)) return 0;
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'SetPos'", NULL);
#endif
  {
   SetPos(self,pos,frame);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'SetPos'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: SetCurvature of class  M_Point */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_M_Point_SetCurvature00
static int tolua_VANU_VANU_M_Point_SetCurvature00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"M_Point",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnumber(tolua_S,3,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,4,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  M_Point* self = (M_Point*)  tolua_tousertype(tolua_S,1,0);
  float curvature = ((float)  tolua_tonumber(tolua_S,2,0));
  int frame = 0;
  if (!FrameArgument(tolua_S,3,0,"M_Point:SetCurvature",&frame)) return 0;
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'SetCurvature'", NULL);
#endif
  {
   self->SetCurvature(curvature,frame);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'SetCurvature'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: IsEndpoint of class  M_Point */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_M_Point_IsEndpoint00
static int tolua_VANU_VANU_M_Point_IsEndpoint00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"M_Point",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  M_Point* self = (M_Point*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'IsEndpoint'", NULL);
#endif
  {
   bool tolua_ret = (bool)  self->IsEndpoint();
   tolua_pushboolean(tolua_S,(bool)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'IsEndpoint'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: GetEndpointEdge of class  M_Point */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_M_Point_GetEndpointEdge00
static int tolua_VANU_VANU_M_Point_GetEndpointEdge00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"M_Point",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnumber(tolua_S,3,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,4,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  M_Point* self = (M_Point*)  tolua_tousertype(tolua_S,1,0);
  int curveID = 0;
  if (!IntArgument(tolua_S,2,0,"M_Point:GetEndpointEdge",&curveID)) return 0;
  int segID = 0;
  if (!IntArgument(tolua_S,3,0,"M_Point:GetEndpointEdge",&segID)) return 0;
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'GetEndpointEdge'", NULL);
#endif
  {
   GetEndpointEdge(self,curveID,segID);
   tolua_pushnumber(tolua_S,(lua_Number)curveID);
   tolua_pushnumber(tolua_S,(lua_Number)segID);
  }
 }
 return 2;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'GetEndpointEdge'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* get function: fClosed of class  M_Curve */
#ifndef TOLUA_DISABLE_tolua_get_M_Curve_fClosed
static int tolua_get_M_Curve_fClosed(lua_State* tolua_S)
{
  M_Curve* self = (M_Curve*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fClosed'",NULL);
#endif
  tolua_pushboolean(tolua_S,(bool)self->fClosed);
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: fClosed of class  M_Curve */
#ifndef TOLUA_DISABLE_tolua_set_M_Curve_fClosed
static int tolua_set_M_Curve_fClosed(lua_State* tolua_S)
{
  M_Curve* self = (M_Curve*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fClosed'",NULL);
  if (!tolua_isboolean(tolua_S,2,0,&tolua_err))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  self->fClosed = ((bool)  tolua_toboolean(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* method: GetNumPoints of class  M_Curve */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_M_Curve_CountPoints00
static int tolua_VANU_VANU_M_Curve_CountPoints00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"M_Curve",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  M_Curve* self = (M_Curve*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'GetNumPoints'", NULL);
#endif
  {
   int tolua_ret = (int)  self->GetNumPoints();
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

/* method: GetPoint of class  M_Curve */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_M_Curve_Point00
static int tolua_VANU_VANU_M_Curve_Point00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"M_Curve",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  M_Curve* self = (M_Curve*)  tolua_tousertype(tolua_S,1,0);
  int i = 0;
  if (!IntArgument(tolua_S,2,0,"M_Curve:Point",&i)) return 0;
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'GetPoint'", NULL);
#endif
  {
   M_Point* tolua_ret = (M_Point*)  self->GetPoint(i);
    tolua_pushusertype(tolua_S,(void*)tolua_ret,"M_Point");
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'Point'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: GetNumSegments of class  M_Curve */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_M_Curve_CountSegments00
static int tolua_VANU_VANU_M_Curve_CountSegments00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"M_Curve",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  M_Curve* self = (M_Curve*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'GetNumSegments'", NULL);
#endif
  {
   int tolua_ret = (int)  self->GetNumSegments();
   tolua_pushnumber(tolua_S,(lua_Number)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'CountSegments'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: IsSegmentSelected of class  M_Curve */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_M_Curve_IsSegmentSelected00
static int tolua_VANU_VANU_M_Curve_IsSegmentSelected00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"M_Curve",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  M_Curve* self = (M_Curve*)  tolua_tousertype(tolua_S,1,0);
  int seg = 0;
  if (!IntArgument(tolua_S,2,0,"M_Curve:IsSegmentSelected",&seg)) return 0;
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'IsSegmentSelected'", NULL);
#endif
  {
   tolua_outside bool tolua_ret = (tolua_outside bool)  IsSegmentSelected(self,seg);
   tolua_pushboolean(tolua_S,(bool)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'IsSegmentSelected'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: IsPointOnSegment of class  M_Curve */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_M_Curve_IsPointOnSegment00
static int tolua_VANU_VANU_M_Curve_IsPointOnSegment00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"M_Curve",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnumber(tolua_S,3,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,4,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  M_Curve* self = (M_Curve*)  tolua_tousertype(tolua_S,1,0);
  int ptID = 0;
  if (!IntArgument(tolua_S,2,0,"M_Curve:IsPointOnSegment",&ptID)) return 0;
  int seg = 0;
  if (!IntArgument(tolua_S,3,0,"M_Curve:IsPointOnSegment",&seg)) return 0;
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'IsPointOnSegment'", NULL);
#endif
  {
   tolua_outside bool tolua_ret = (tolua_outside bool)  IsPointOnSegment(self,ptID,seg);
   tolua_pushboolean(tolua_S,(bool)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'IsPointOnSegment'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: IsSegmentOn of class  M_Curve */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_M_Curve_IsSegmentOn00
static int tolua_VANU_VANU_M_Curve_IsSegmentOn00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"M_Curve",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  M_Curve* self = (M_Curve*)  tolua_tousertype(tolua_S,1,0);
  int seg = 0;
  if (!IntArgument(tolua_S,2,0,"M_Curve:IsSegmentOn",&seg)) return 0;
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'IsSegmentOn'", NULL);
#endif
  {
   bool tolua_ret = (bool)  self->IsSegmentOn(seg);
   tolua_pushboolean(tolua_S,(bool)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'IsSegmentOn'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: SetSegmentOn of class  M_Curve */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_M_Curve_SetSegmentOn00
static int tolua_VANU_VANU_M_Curve_SetSegmentOn00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"M_Curve",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isboolean(tolua_S,3,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,4,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  M_Curve* self = (M_Curve*)  tolua_tousertype(tolua_S,1,0);
  int seg = 0;
  if (!IntArgument(tolua_S,2,0,"M_Curve:SetSegmentOn",&seg)) return 0;
  bool on = ((bool)  tolua_toboolean(tolua_S,3,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'SetSegmentOn'", NULL);
#endif
  {
   self->SetSegmentOn(seg,on);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'SetSegmentOn'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: GetCurvature of class  M_Curve */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_M_Curve_GetCurvature00
static int tolua_VANU_VANU_M_Curve_GetCurvature00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"M_Curve",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnumber(tolua_S,3,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,4,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  M_Curve* self = (M_Curve*)  tolua_tousertype(tolua_S,1,0);
  int i = 0;
  if (!IntArgument(tolua_S,2,0,"M_Curve:GetCurvature",&i)) return 0;
  int frame = 0;
  if (!FrameArgument(tolua_S,3,0,"M_Curve:GetCurvature",&frame)) return 0;
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'GetCurvature'", NULL);
#endif
  {
   float tolua_ret = (float)  self->GetCurvature(i,frame);
   tolua_pushnumber(tolua_S,(lua_Number)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'GetCurvature'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: SetCurvature of class  M_Curve */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_M_Curve_SetCurvature00
static int tolua_VANU_VANU_M_Curve_SetCurvature00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"M_Curve",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnumber(tolua_S,3,0,&tolua_err) ||
     !tolua_isnumber(tolua_S,4,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,5,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  M_Curve* self = (M_Curve*)  tolua_tousertype(tolua_S,1,0);
  int i = 0;
  if (!IntArgument(tolua_S,2,0,"M_Curve:SetCurvature",&i)) return 0;
  float curvature = ((float)  tolua_tonumber(tolua_S,3,0));
  int frame = 0;
  if (!FrameArgument(tolua_S,4,0,"M_Curve:SetCurvature",&frame)) return 0;
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'SetCurvature'", NULL);
#endif
  {
   self->SetCurvature(i,curvature,frame);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'SetCurvature'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: PointOnSegment of class  M_Curve */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_M_Curve_PointOnSegment00
static int tolua_VANU_VANU_M_Curve_PointOnSegment00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"M_Curve",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnumber(tolua_S,3,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,4,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  M_Curve* self = (M_Curve*)  tolua_tousertype(tolua_S,1,0);
  int seg = 0;
  if (!IntArgument(tolua_S,2,0,"M_Curve:PointOnSegment",&seg)) return 0;
  float t = ((float)  tolua_tonumber(tolua_S,3,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'PointOnSegment'", NULL);
#endif
  {
   tolua_outside QE_Vector2 tolua_ret = (tolua_outside QE_Vector2)  PointOnSegment(self,seg,t);
   {
#ifdef __cplusplus
    void* tolua_obj = Mtolua_new((QE_Vector2)(tolua_ret));
     tolua_pushusertype(tolua_S,tolua_obj,"QE_Vector2");
    tolua_register_gc(tolua_S,lua_gettop(tolua_S));
#else
    void* tolua_obj = tolua_copy(tolua_S,(void*)&tolua_ret,sizeof(QE_Vector2));
     tolua_pushusertype(tolua_S,tolua_obj,"QE_Vector2");
    tolua_register_gc(tolua_S,lua_gettop(tolua_S));
#endif
   }
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'PointOnSegment'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* get function: fName of class  M_Style */
#ifndef TOLUA_DISABLE_tolua_get_M_Style_fName
static int tolua_get_M_Style_fName(lua_State* tolua_S)
{
  M_Style* self = (M_Style*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fName'",NULL);
#endif
   tolua_pushusertype(tolua_S,(void*)&self->fName,"QE_String");
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: fName of class  M_Style */
#ifndef TOLUA_DISABLE_tolua_set_M_Style_fName
static int tolua_set_M_Style_fName(lua_State* tolua_S)
{
  M_Style* self = (M_Style*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fName'",NULL);
  if ((tolua_isvaluenil(tolua_S,2,&tolua_err) || !tolua_isusertype(tolua_S,2,"QE_String",0,&tolua_err)))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  self->fName = *((QE_String*)  tolua_tousertype(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* get function: fDefineFillCol of class  M_Style */
#ifndef TOLUA_DISABLE_tolua_get_M_Style_fDefineFillCol
static int tolua_get_M_Style_fDefineFillCol(lua_State* tolua_S)
{
  M_Style* self = (M_Style*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fDefineFillCol'",NULL);
#endif
  tolua_pushboolean(tolua_S,(bool)self->fDefineFillCol);
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: fDefineFillCol of class  M_Style */
#ifndef TOLUA_DISABLE_tolua_set_M_Style_fDefineFillCol
static int tolua_set_M_Style_fDefineFillCol(lua_State* tolua_S)
{
  M_Style* self = (M_Style*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fDefineFillCol'",NULL);
  if (!tolua_isboolean(tolua_S,2,0,&tolua_err))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  self->fDefineFillCol = ((bool)  tolua_toboolean(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* get function: fFillCol of class  M_Style */
#ifndef TOLUA_DISABLE_tolua_get_M_Style_fFillCol
static int tolua_get_M_Style_fFillCol(lua_State* tolua_S)
{
  M_Style* self = (M_Style*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fFillCol'",NULL);
#endif
   tolua_pushusertype(tolua_S,(void*)&self->fFillCol,"AnimColor");
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: fFillCol of class  M_Style */
#ifndef TOLUA_DISABLE_tolua_set_M_Style_fFillCol
static int tolua_set_M_Style_fFillCol(lua_State* tolua_S)
{
  M_Style* self = (M_Style*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fFillCol'",NULL);
  if ((tolua_isvaluenil(tolua_S,2,&tolua_err) || !tolua_isusertype(tolua_S,2,"AnimColor",0,&tolua_err)))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  self->fFillCol = *((AnimColor*)  tolua_tousertype(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* get function: fDefineLineWidth of class  M_Style */
#ifndef TOLUA_DISABLE_tolua_get_M_Style_fDefineLineWidth
static int tolua_get_M_Style_fDefineLineWidth(lua_State* tolua_S)
{
  M_Style* self = (M_Style*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fDefineLineWidth'",NULL);
#endif
  tolua_pushboolean(tolua_S,(bool)self->fDefineLineWidth);
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: fDefineLineWidth of class  M_Style */
#ifndef TOLUA_DISABLE_tolua_set_M_Style_fDefineLineWidth
static int tolua_set_M_Style_fDefineLineWidth(lua_State* tolua_S)
{
  M_Style* self = (M_Style*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fDefineLineWidth'",NULL);
  if (!tolua_isboolean(tolua_S,2,0,&tolua_err))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  self->fDefineLineWidth = ((bool)  tolua_toboolean(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* get function: fLineWidth of class  M_Style */
#ifndef TOLUA_DISABLE_tolua_get_M_Style_fLineWidth
static int tolua_get_M_Style_fLineWidth(lua_State* tolua_S)
{
  M_Style* self = (M_Style*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fLineWidth'",NULL);
#endif
  tolua_pushnumber(tolua_S,(lua_Number)self->fLineWidth);
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: fLineWidth of class  M_Style */
#ifndef TOLUA_DISABLE_tolua_set_M_Style_fLineWidth
static int tolua_set_M_Style_fLineWidth(lua_State* tolua_S)
{
  M_Style* self = (M_Style*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fLineWidth'",NULL);
  if (!tolua_isnumber(tolua_S,2,0,&tolua_err))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  self->fLineWidth = ((float)  tolua_tonumber(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* get function: fDefineLineCol of class  M_Style */
#ifndef TOLUA_DISABLE_tolua_get_M_Style_fDefineLineCol
static int tolua_get_M_Style_fDefineLineCol(lua_State* tolua_S)
{
  M_Style* self = (M_Style*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fDefineLineCol'",NULL);
#endif
  tolua_pushboolean(tolua_S,(bool)self->fDefineLineCol);
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: fDefineLineCol of class  M_Style */
#ifndef TOLUA_DISABLE_tolua_set_M_Style_fDefineLineCol
static int tolua_set_M_Style_fDefineLineCol(lua_State* tolua_S)
{
  M_Style* self = (M_Style*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fDefineLineCol'",NULL);
  if (!tolua_isboolean(tolua_S,2,0,&tolua_err))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  self->fDefineLineCol = ((bool)  tolua_toboolean(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* get function: fLineCol of class  M_Style */
#ifndef TOLUA_DISABLE_tolua_get_M_Style_fLineCol
static int tolua_get_M_Style_fLineCol(lua_State* tolua_S)
{
  M_Style* self = (M_Style*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fLineCol'",NULL);
#endif
   tolua_pushusertype(tolua_S,(void*)&self->fLineCol,"AnimColor");
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: fLineCol of class  M_Style */
#ifndef TOLUA_DISABLE_tolua_set_M_Style_fLineCol
static int tolua_set_M_Style_fLineCol(lua_State* tolua_S)
{
  M_Style* self = (M_Style*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fLineCol'",NULL);
  if ((tolua_isvaluenil(tolua_S,2,&tolua_err) || !tolua_isusertype(tolua_S,2,"AnimColor",0,&tolua_err)))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  self->fLineCol = *((AnimColor*)  tolua_tousertype(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* method: SetSoftEdge of class  M_Style */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_M_Style_SetSoftEdge00
static int tolua_VANU_VANU_M_Style_SetSoftEdge00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"M_Style",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  M_Style* self = (M_Style*)  tolua_tousertype(tolua_S,1,0);
  float radius = ((float)  tolua_tonumber(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'SetSoftEdge'", NULL);
#endif
  {
   self->SetSoftEdge(radius);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'SetSoftEdge'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: SetShading of class  M_Style */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_M_Style_SetShading00
static int tolua_VANU_VANU_M_Style_SetShading00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"M_Style",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnumber(tolua_S,3,0,&tolua_err) ||
     !tolua_isnumber(tolua_S,4,0,&tolua_err) ||
     !tolua_isusertype(tolua_S,5,"rgb_color",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,6,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  M_Style* self = (M_Style*)  tolua_tousertype(tolua_S,1,0);
  float angle = ((float)  tolua_tonumber(tolua_S,2,0));
  float offset = ((float)  tolua_tonumber(tolua_S,3,0));
  float blur = ((float)  tolua_tonumber(tolua_S,4,0));
  rgb_color* color = ((rgb_color*)  tolua_tousertype(tolua_S,5,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'SetShading'", NULL);
#endif
  {
   SetShading(self,angle,offset,blur,color);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'SetShading'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* get function: fSelected of class  M_Shape */
#ifndef TOLUA_DISABLE_tolua_get_M_Shape_fSelected
static int tolua_get_M_Shape_fSelected(lua_State* tolua_S)
{
  M_Shape* self = (M_Shape*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fSelected'",NULL);
#endif
  tolua_pushboolean(tolua_S,(bool)self->fSelected);
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: fSelected of class  M_Shape */
#ifndef TOLUA_DISABLE_tolua_set_M_Shape_fSelected
static int tolua_set_M_Shape_fSelected(lua_State* tolua_S)
{
  M_Shape* self = (M_Shape*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fSelected'",NULL);
  if (!tolua_isboolean(tolua_S,2,0,&tolua_err))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  self->fSelected = ((bool)  tolua_toboolean(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* get function: fName of class  M_Shape */
#ifndef TOLUA_DISABLE_tolua_get_M_Shape_fName
static int tolua_get_M_Shape_fName(lua_State* tolua_S)
{
  M_Shape* self = (M_Shape*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fName'",NULL);
#endif
   tolua_pushusertype(tolua_S,(void*)&self->fName,"QE_String");
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: fName of class  M_Shape */
#ifndef TOLUA_DISABLE_tolua_set_M_Shape_fName
static int tolua_set_M_Shape_fName(lua_State* tolua_S)
{
  M_Shape* self = (M_Shape*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fName'",NULL);
  if ((tolua_isvaluenil(tolua_S,2,&tolua_err) || !tolua_isusertype(tolua_S,2,"QE_String",0,&tolua_err)))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  self->fName = *((QE_String*)  tolua_tousertype(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* get function: fHasFill of class  M_Shape */
#ifndef TOLUA_DISABLE_tolua_get_M_Shape_fHasFill
static int tolua_get_M_Shape_fHasFill(lua_State* tolua_S)
{
  M_Shape* self = (M_Shape*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fHasFill'",NULL);
#endif
  tolua_pushboolean(tolua_S,(bool)self->fHasFill);
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: fHasFill of class  M_Shape */
#ifndef TOLUA_DISABLE_tolua_set_M_Shape_fHasFill
static int tolua_set_M_Shape_fHasFill(lua_State* tolua_S)
{
  M_Shape* self = (M_Shape*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fHasFill'",NULL);
  if (!tolua_isboolean(tolua_S,2,0,&tolua_err))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  self->fHasFill = ((bool)  tolua_toboolean(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* get function: fHasOutline of class  M_Shape */
#ifndef TOLUA_DISABLE_tolua_get_M_Shape_fHasOutline
static int tolua_get_M_Shape_fHasOutline(lua_State* tolua_S)
{
  M_Shape* self = (M_Shape*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fHasOutline'",NULL);
#endif
  tolua_pushboolean(tolua_S,(bool)self->fHasOutline);
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: fHasOutline of class  M_Shape */
#ifndef TOLUA_DISABLE_tolua_set_M_Shape_fHasOutline
static int tolua_set_M_Shape_fHasOutline(lua_State* tolua_S)
{
  M_Shape* self = (M_Shape*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fHasOutline'",NULL);
  if (!tolua_isboolean(tolua_S,2,0,&tolua_err))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  self->fHasOutline = ((bool)  tolua_toboolean(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* get function: fFillAllowed of class  M_Shape */
#ifndef TOLUA_DISABLE_tolua_get_M_Shape_fFillAllowed
static int tolua_get_M_Shape_fFillAllowed(lua_State* tolua_S)
{
  M_Shape* self = (M_Shape*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fFillAllowed'",NULL);
#endif
  tolua_pushboolean(tolua_S,(bool)self->fFillAllowed);
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: fFillAllowed of class  M_Shape */
#ifndef TOLUA_DISABLE_tolua_set_M_Shape_fFillAllowed
static int tolua_set_M_Shape_fFillAllowed(lua_State* tolua_S)
{
  M_Shape* self = (M_Shape*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fFillAllowed'",NULL);
  if (!tolua_isboolean(tolua_S,2,0,&tolua_err))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  self->fFillAllowed = ((bool)  tolua_toboolean(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* get function: fMyStyle of class  M_Shape */
#ifndef TOLUA_DISABLE_tolua_get_M_Shape_fMyStyle
static int tolua_get_M_Shape_fMyStyle(lua_State* tolua_S)
{
  M_Shape* self = (M_Shape*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fMyStyle'",NULL);
#endif
   tolua_pushusertype(tolua_S,(void*)&self->fMyStyle,"M_Style");
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: fMyStyle of class  M_Shape */
#ifndef TOLUA_DISABLE_tolua_set_M_Shape_fMyStyle
static int tolua_set_M_Shape_fMyStyle(lua_State* tolua_S)
{
  M_Shape* self = (M_Shape*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fMyStyle'",NULL);
  if ((tolua_isvaluenil(tolua_S,2,&tolua_err) || !tolua_isusertype(tolua_S,2,"M_Style",0,&tolua_err)))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  self->fMyStyle = *((M_Style*)  tolua_tousertype(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* method: GetNumEdges of class  M_Shape */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_M_Shape_CountEdges00
static int tolua_VANU_VANU_M_Shape_CountEdges00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"M_Shape",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  M_Shape* self = (M_Shape*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'GetNumEdges'", NULL);
#endif
  {
   int tolua_ret = (int)  self->GetNumEdges();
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

/* method: GetEdge of class  M_Shape */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_M_Shape_GetEdge00
static int tolua_VANU_VANU_M_Shape_GetEdge00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"M_Shape",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnumber(tolua_S,3,0,&tolua_err) ||
     !tolua_isnumber(tolua_S,4,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,5,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  M_Shape* self = (M_Shape*)  tolua_tousertype(tolua_S,1,0);
  int i = 0;
  if (!IntArgument(tolua_S,2,0,"M_Shape:GetEdge",&i)) return 0;
  int curveID = 0;
  if (!IntArgument(tolua_S,3,0,"M_Shape:GetEdge",&curveID)) return 0;
  int segID = 0;
  if (!IntArgument(tolua_S,4,0,"M_Shape:GetEdge",&segID)) return 0;
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'GetEdge'", NULL);
#endif
  {
   GetEdge(self,i,curveID,segID);
   tolua_pushnumber(tolua_S,(lua_Number)curveID);
   tolua_pushnumber(tolua_S,(lua_Number)segID);
  }
 }
 return 2;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'GetEdge'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: CopyStyleProperties of class  M_Shape */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_M_Shape_CopyStyleProperties00
static int tolua_VANU_VANU_M_Shape_CopyStyleProperties00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"M_Shape",0,&tolua_err) ||
     !tolua_isusertype(tolua_S,2,"M_Shape",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  M_Shape* self = (M_Shape*)  tolua_tousertype(tolua_S,1,0);
  M_Shape* shape = ((M_Shape*)  tolua_tousertype(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'CopyStyleProperties'", NULL);
#endif
  {
   self->CopyStyleProperties(shape);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'CopyStyleProperties'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: RemoveStyles of class  M_Shape */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_M_Shape_RemoveStyles00
static int tolua_VANU_VANU_M_Shape_RemoveStyles00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"M_Shape",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  M_Shape* self = (M_Shape*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'RemoveStyles'", NULL);
#endif
  {
   self->RemoveStyles();
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'RemoveStyles'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: GroupName of class  M_PointGroup */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_M_PointGroup_Name00
static int tolua_VANU_VANU_M_PointGroup_Name00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"M_PointGroup",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  M_PointGroup* self = (M_PointGroup*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'GroupName'", NULL);
#endif
  {
   const char* tolua_ret = (const char*)  self->GroupName();
   tolua_pushstring(tolua_S,(const char*)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'Name'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: GetNumPoints of class  M_PointGroup */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_M_PointGroup_CountPoints00
static int tolua_VANU_VANU_M_PointGroup_CountPoints00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"M_PointGroup",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  M_PointGroup* self = (M_PointGroup*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'GetNumPoints'", NULL);
#endif
  {
   int tolua_ret = (int)  self->GetNumPoints();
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

/* method: GetPoint of class  M_PointGroup */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_M_PointGroup_Point00
static int tolua_VANU_VANU_M_PointGroup_Point00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"M_PointGroup",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  M_PointGroup* self = (M_PointGroup*)  tolua_tousertype(tolua_S,1,0);
  int i = 0;
  if (!IntArgument(tolua_S,2,0,"M_PointGroup:Point",&i)) return 0;
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'GetPoint'", NULL);
#endif
  {
   M_Point* tolua_ret = (M_Point*)  self->GetPoint(i);
    tolua_pushusertype(tolua_S,(void*)tolua_ret,"M_Point");
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'Point'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: Empty of class  M_Mesh */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_M_Mesh_Clear00
static int tolua_VANU_VANU_M_Mesh_Clear00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"M_Mesh",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  M_Mesh* self = (M_Mesh*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'Empty'", NULL);
#endif
  {
   self->Empty();
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'Clear'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: GetNumPoints of class  M_Mesh */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_M_Mesh_CountPoints00
static int tolua_VANU_VANU_M_Mesh_CountPoints00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"M_Mesh",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  M_Mesh* self = (M_Mesh*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'GetNumPoints'", NULL);
#endif
  {
   int tolua_ret = (int)  self->GetNumPoints();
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

/* method: GetNumCurves of class  M_Mesh */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_M_Mesh_CountCurves00
static int tolua_VANU_VANU_M_Mesh_CountCurves00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"M_Mesh",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  M_Mesh* self = (M_Mesh*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'GetNumCurves'", NULL);
#endif
  {
   int tolua_ret = (int)  self->GetNumCurves();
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

/* method: GetNumShapes of class  M_Mesh */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_M_Mesh_CountShapes00
static int tolua_VANU_VANU_M_Mesh_CountShapes00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"M_Mesh",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  M_Mesh* self = (M_Mesh*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'GetNumShapes'", NULL);
#endif
  {
   int tolua_ret = (int)  self->GetNumShapes();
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

/* method: GetNumGroups of class  M_Mesh */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_M_Mesh_CountGroups00
static int tolua_VANU_VANU_M_Mesh_CountGroups00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"M_Mesh",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  M_Mesh* self = (M_Mesh*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'GetNumGroups'", NULL);
#endif
  {
   int tolua_ret = (int)  self->GetNumGroups();
   tolua_pushnumber(tolua_S,(lua_Number)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'CountGroups'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: GetPoint of class  M_Mesh */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_M_Mesh_Point00
static int tolua_VANU_VANU_M_Mesh_Point00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"M_Mesh",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  M_Mesh* self = (M_Mesh*)  tolua_tousertype(tolua_S,1,0);
  int i = 0;
  if (!IntArgument(tolua_S,2,0,"M_Mesh:Point",&i)) return 0;
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'GetPoint'", NULL);
#endif
  {
   M_Point* tolua_ret = (M_Point*)  self->GetPoint(i);
    tolua_pushusertype(tolua_S,(void*)tolua_ret,"M_Point");
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'Point'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: GetCurve of class  M_Mesh */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_M_Mesh_Curve00
static int tolua_VANU_VANU_M_Mesh_Curve00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"M_Mesh",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  M_Mesh* self = (M_Mesh*)  tolua_tousertype(tolua_S,1,0);
  int i = 0;
  if (!IntArgument(tolua_S,2,0,"M_Mesh:Curve",&i)) return 0;
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'GetCurve'", NULL);
#endif
  {
   M_Curve* tolua_ret = (M_Curve*)  self->GetCurve(i);
    tolua_pushusertype(tolua_S,(void*)tolua_ret,"M_Curve");
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'Curve'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: GetShape of class  M_Mesh */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_M_Mesh_Shape00
static int tolua_VANU_VANU_M_Mesh_Shape00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"M_Mesh",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  M_Mesh* self = (M_Mesh*)  tolua_tousertype(tolua_S,1,0);
  int i = 0;
  if (!IntArgument(tolua_S,2,0,"M_Mesh:Shape",&i)) return 0;
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'GetShape'", NULL);
#endif
  {
   M_Shape* tolua_ret = (M_Shape*)  self->GetShape(i);
    tolua_pushusertype(tolua_S,(void*)tolua_ret,"M_Shape");
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'Shape'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: GetGroup of class  M_Mesh */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_M_Mesh_Group00
static int tolua_VANU_VANU_M_Mesh_Group00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"M_Mesh",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  M_Mesh* self = (M_Mesh*)  tolua_tousertype(tolua_S,1,0);
  int i = 0;
  if (!IntArgument(tolua_S,2,0,"M_Mesh:Group",&i)) return 0;
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'GetGroup'", NULL);
#endif
  {
   M_PointGroup* tolua_ret = (M_PointGroup*)  self->GetGroup(i);
    tolua_pushusertype(tolua_S,(void*)tolua_ret,"M_PointGroup");
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'Group'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: AddPoint of class  M_Mesh */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_M_Mesh_AddPoint00
static int tolua_VANU_VANU_M_Mesh_AddPoint00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"M_Mesh",0,&tolua_err) ||
     !tolua_isusertype(tolua_S,2,"QE_Vector2",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,3,0,&tolua_err) ||
     !tolua_isnumber(tolua_S,4,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,5,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  M_Mesh* self = (M_Mesh*)  tolua_tousertype(tolua_S,1,0);
  QE_Vector2* pos = ((QE_Vector2*)  tolua_tousertype(tolua_S,2,0));
  int attachID = 0;
  if (!IntArgument(tolua_S,3,0,"M_Mesh:AddPoint",&attachID)) return 0;
  int frame = 0;
  if (!FrameArgument(tolua_S,4,0,"M_Mesh:AddPoint",&frame)) return 0;
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'AddPoint'", NULL);
#endif
  {
   AddPoint(self,pos,attachID,frame);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'AddPoint'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: AddPoint of class  M_Mesh */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_M_Mesh_AddPoint01
static int tolua_VANU_VANU_M_Mesh_AddPoint01(lua_State* tolua_S)
{
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"M_Mesh",0,&tolua_err) ||
     !tolua_isusertype(tolua_S,2,"QE_Vector2",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,3,0,&tolua_err) ||
     !tolua_isnumber(tolua_S,4,0,&tolua_err) ||
     !tolua_isnumber(tolua_S,5,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,6,&tolua_err)
 )
  goto tolua_lerror;
 else
 {
  M_Mesh* self = (M_Mesh*)  tolua_tousertype(tolua_S,1,0);
  QE_Vector2* pos = ((QE_Vector2*)  tolua_tousertype(tolua_S,2,0));
  int curveID = 0;
  if (!IntArgument(tolua_S,3,0,"M_Mesh:AddPoint",&curveID)) return 0;
  int segID = 0;
  if (!IntArgument(tolua_S,4,0,"M_Mesh:AddPoint",&segID)) return 0;
  int frame = 0;
  if (!FrameArgument(tolua_S,5,0,"M_Mesh:AddPoint",&frame)) return 0;
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'AddPoint'", NULL);
#endif
  {
   AddPoint(self,pos,curveID,segID,frame);
  }
 }
 return 0;
tolua_lerror:
 return tolua_VANU_VANU_M_Mesh_AddPoint00(tolua_S);
}
#endif //#ifndef TOLUA_DISABLE

/* method: AddLonePoint of class  M_Mesh */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_M_Mesh_AddLonePoint00
static int tolua_VANU_VANU_M_Mesh_AddLonePoint00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"M_Mesh",0,&tolua_err) ||
     !tolua_isusertype(tolua_S,2,"QE_Vector2",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,3,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,4,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  M_Mesh* self = (M_Mesh*)  tolua_tousertype(tolua_S,1,0);
  QE_Vector2* pos = ((QE_Vector2*)  tolua_tousertype(tolua_S,2,0));
  int frame = 0;
  if (!FrameArgument(tolua_S,3,0,"M_Mesh:AddLonePoint",&frame)) return 0;
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'AddLonePoint'", NULL);
#endif
  {
   AddLonePoint(self,pos,frame);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'AddLonePoint'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: AppendPoint of class  M_Mesh */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_M_Mesh_AppendPoint00
static int tolua_VANU_VANU_M_Mesh_AppendPoint00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"M_Mesh",0,&tolua_err) ||
     !tolua_isusertype(tolua_S,2,"QE_Vector2",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,3,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,4,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  M_Mesh* self = (M_Mesh*)  tolua_tousertype(tolua_S,1,0);
  QE_Vector2* pos = ((QE_Vector2*)  tolua_tousertype(tolua_S,2,0));
  int frame = 0;
  if (!FrameArgument(tolua_S,3,0,"M_Mesh:AppendPoint",&frame)) return 0;
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'AppendPoint'", NULL);
#endif
  {
   AppendPoint(self,pos,frame);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'AppendPoint'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: DeletePoint of class  M_Mesh */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_M_Mesh_DeletePoint00
static int tolua_VANU_VANU_M_Mesh_DeletePoint00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"M_Mesh",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  M_Mesh* self = (M_Mesh*)  tolua_tousertype(tolua_S,1,0);
  int i = 0;
  if (!IntArgument(tolua_S,2,0,"M_Mesh:DeletePoint",&i)) return 0;
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'DeletePoint'", NULL);
#endif
  {
   self->DeletePoint(i);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'DeletePoint'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: DeleteSelectedPoints of class  M_Mesh */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_M_Mesh_DeleteSelectedPoints00
static int tolua_VANU_VANU_M_Mesh_DeleteSelectedPoints00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"M_Mesh",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  M_Mesh* self = (M_Mesh*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'DeleteSelectedPoints'", NULL);
#endif
  {
   self->DeleteSelectedPoints();
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'DeleteSelectedPoints'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: WeldPoints of class  M_Mesh */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_M_Mesh_WeldPoints00
static int tolua_VANU_VANU_M_Mesh_WeldPoints00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"M_Mesh",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnumber(tolua_S,3,0,&tolua_err) ||
     !tolua_isnumber(tolua_S,4,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,5,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  M_Mesh* self = (M_Mesh*)  tolua_tousertype(tolua_S,1,0);
  int movingID = 0;
  if (!IntArgument(tolua_S,2,0,"M_Mesh:WeldPoints",&movingID)) return 0;
  int targetID = 0;
  if (!IntArgument(tolua_S,3,0,"M_Mesh:WeldPoints",&targetID)) return 0;
  int frame = 0;
  if (!FrameArgument(tolua_S,4,0,"M_Mesh:WeldPoints",&frame)) return 0;
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'WeldPoints'", NULL);
#endif
  {
   bool tolua_ret = (bool)  self->WeldPoints(movingID,targetID,frame);
   tolua_pushboolean(tolua_S,(bool)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'WeldPoints'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: ArePointsAdjacent of class  M_Mesh */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_M_Mesh_ArePointsAdjacent00
static int tolua_VANU_VANU_M_Mesh_ArePointsAdjacent00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"M_Mesh",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnumber(tolua_S,3,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,4,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  M_Mesh* self = (M_Mesh*)  tolua_tousertype(tolua_S,1,0);
  int id1 = 0;
  if (!IntArgument(tolua_S,2,0,"M_Mesh:ArePointsAdjacent",&id1)) return 0;
  int id2 = 0;
  if (!IntArgument(tolua_S,3,0,"M_Mesh:ArePointsAdjacent",&id2)) return 0;
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'ArePointsAdjacent'", NULL);
#endif
  {
   bool tolua_ret = (bool)  self->ArePointsAdjacent(id1,id2);
   tolua_pushboolean(tolua_S,(bool)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'ArePointsAdjacent'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: ClosestPoint of class  M_Mesh */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_M_Mesh_ClosestPoint00
static int tolua_VANU_VANU_M_Mesh_ClosestPoint00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"M_Mesh",0,&tolua_err) ||
     !tolua_isusertype(tolua_S,2,"QE_Vector2",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,3,1,&tolua_err) ||
     !tolua_isnumber(tolua_S,4,1,&tolua_err) ||
     !tolua_isnoobj(tolua_S,5,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  M_Mesh* self = (M_Mesh*)  tolua_tousertype(tolua_S,1,0);
  QE_Vector2* pos = ((QE_Vector2*)  tolua_tousertype(tolua_S,2,0));
  int skipID = 0;
  if (!IntArgument(tolua_S,3,-1,"M_Mesh:ClosestPoint",&skipID)) return 0;
  int lastID = 0;
  if (!IntArgument(tolua_S,4,-1,"M_Mesh:ClosestPoint",&lastID)) return 0;
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'ClosestPoint'", NULL);
#endif
  {
   tolua_outside int tolua_ret = (tolua_outside int)  ClosestPoint(self,pos,skipID,lastID);
   tolua_pushnumber(tolua_S,(lua_Number)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'ClosestPoint'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: SelectedCenter of class  M_Mesh */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_M_Mesh_SelectedCenter00
static int tolua_VANU_VANU_M_Mesh_SelectedCenter00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"M_Mesh",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  M_Mesh* self = (M_Mesh*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'SelectedCenter'", NULL);
#endif
  {
   QE_Vector2 tolua_ret = (QE_Vector2)  self->SelectedCenter();
   {
#ifdef __cplusplus
    void* tolua_obj = Mtolua_new((QE_Vector2)(tolua_ret));
     tolua_pushusertype(tolua_S,tolua_obj,"QE_Vector2");
    tolua_register_gc(tolua_S,lua_gettop(tolua_S));
#else
    void* tolua_obj = tolua_copy(tolua_S,(void*)&tolua_ret,sizeof(QE_Vector2));
     tolua_pushusertype(tolua_S,tolua_obj,"QE_Vector2");
    tolua_register_gc(tolua_S,lua_gettop(tolua_S));
#endif
   }
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'SelectedCenter'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: SelectedBounds of class  M_Mesh */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_M_Mesh_SelectedBounds00
static int tolua_VANU_VANU_M_Mesh_SelectedBounds00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"M_Mesh",0,&tolua_err) ||
     !tolua_isusertype(tolua_S,2,"QE_Vector2",0,&tolua_err) ||
     !tolua_isusertype(tolua_S,3,"QE_Vector2",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,4,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  M_Mesh* self = (M_Mesh*)  tolua_tousertype(tolua_S,1,0);
  QE_Vector2* min = ((QE_Vector2*)  tolua_tousertype(tolua_S,2,0));
  QE_Vector2* max = ((QE_Vector2*)  tolua_tousertype(tolua_S,3,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'SelectedBounds'", NULL);
#endif
  {
   SelectedBounds(self,min,max);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'SelectedBounds'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: PrepMovePoints of class  M_Mesh */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_M_Mesh_PrepMovePoints00
static int tolua_VANU_VANU_M_Mesh_PrepMovePoints00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"M_Mesh",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  M_Mesh* self = (M_Mesh*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'PrepMovePoints'", NULL);
#endif
  {
   self->PrepMovePoints();
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'PrepMovePoints'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: TranslatePoints of class  M_Mesh */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_M_Mesh_TranslatePoints00
static int tolua_VANU_VANU_M_Mesh_TranslatePoints00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"M_Mesh",0,&tolua_err) ||
     !tolua_isusertype(tolua_S,2,"QE_Vector2",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  M_Mesh* self = (M_Mesh*)  tolua_tousertype(tolua_S,1,0);
  QE_Vector2* offset = ((QE_Vector2*)  tolua_tousertype(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'TranslatePoints'", NULL);
#endif
  {
   TranslatePoints(self,offset);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'TranslatePoints'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: ScalePoints of class  M_Mesh */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_M_Mesh_ScalePoints00
static int tolua_VANU_VANU_M_Mesh_ScalePoints00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"M_Mesh",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnumber(tolua_S,3,0,&tolua_err) ||
     !tolua_isusertype(tolua_S,4,"QE_Vector2",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,5,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  M_Mesh* self = (M_Mesh*)  tolua_tousertype(tolua_S,1,0);
  float scaleX = ((float)  tolua_tonumber(tolua_S,2,0));
  float scaleY = ((float)  tolua_tonumber(tolua_S,3,0));
  QE_Vector2* center = ((QE_Vector2*)  tolua_tousertype(tolua_S,4,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'ScalePoints'", NULL);
#endif
  {
   ScalePoints(self,scaleX,scaleY,center);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'ScalePoints'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: RotatePoints of class  M_Mesh */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_M_Mesh_RotatePoints00
static int tolua_VANU_VANU_M_Mesh_RotatePoints00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"M_Mesh",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isusertype(tolua_S,3,"QE_Vector2",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,4,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  M_Mesh* self = (M_Mesh*)  tolua_tousertype(tolua_S,1,0);
  float angle = ((float)  tolua_tonumber(tolua_S,2,0));
  QE_Vector2* center = ((QE_Vector2*)  tolua_tousertype(tolua_S,3,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'RotatePoints'", NULL);
#endif
  {
   RotatePoints(self,angle,center);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'RotatePoints'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: SelectNone of class  M_Mesh */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_M_Mesh_SelectNone00
static int tolua_VANU_VANU_M_Mesh_SelectNone00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"M_Mesh",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  M_Mesh* self = (M_Mesh*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'SelectNone'", NULL);
#endif
  {
   self->SelectNone();
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'SelectNone'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: SelectAll of class  M_Mesh */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_M_Mesh_SelectAll00
static int tolua_VANU_VANU_M_Mesh_SelectAll00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"M_Mesh",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  M_Mesh* self = (M_Mesh*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'SelectAll'", NULL);
#endif
  {
   self->SelectAll();
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'SelectAll'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: SelectInverse of class  M_Mesh */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_M_Mesh_SelectInverse00
static int tolua_VANU_VANU_M_Mesh_SelectInverse00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"M_Mesh",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  M_Mesh* self = (M_Mesh*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'SelectInverse'", NULL);
#endif
  {
   self->SelectInverse();
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'SelectInverse'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: SelectConnected of class  M_Mesh */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_M_Mesh_SelectConnected00
static int tolua_VANU_VANU_M_Mesh_SelectConnected00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"M_Mesh",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  M_Mesh* self = (M_Mesh*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'SelectConnected'", NULL);
#endif
  {
   self->SelectConnected();
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'SelectConnected'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: StartBoxSelection of class  M_Mesh */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_M_Mesh_StartBoxSelection00
static int tolua_VANU_VANU_M_Mesh_StartBoxSelection00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"M_Mesh",0,&tolua_err) ||
     !tolua_isboolean(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  M_Mesh* self = (M_Mesh*)  tolua_tousertype(tolua_S,1,0);
  bool keep = ((bool)  tolua_toboolean(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'StartBoxSelection'", NULL);
#endif
  {
   self->StartBoxSelection(keep);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'StartBoxSelection'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: SelectBox of class  M_Mesh */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_M_Mesh_SelectBox00
static int tolua_VANU_VANU_M_Mesh_SelectBox00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"M_Mesh",0,&tolua_err) ||
     !tolua_isusertype(tolua_S,2,"QE_Vector2",0,&tolua_err) ||
     !tolua_isusertype(tolua_S,3,"QE_Vector2",0,&tolua_err) ||
     !tolua_isboolean(tolua_S,4,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,5,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  M_Mesh* self = (M_Mesh*)  tolua_tousertype(tolua_S,1,0);
  QE_Vector2* a = ((QE_Vector2*)  tolua_tousertype(tolua_S,2,0));
  QE_Vector2* b = ((QE_Vector2*)  tolua_tousertype(tolua_S,3,0));
  bool deselect = ((bool)  tolua_toboolean(tolua_S,4,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'SelectBox'", NULL);
#endif
  {
   SelectBox(self,a,b,deselect);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'SelectBox'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: DeleteEdge of class  M_Mesh */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_M_Mesh_DeleteEdge00
static int tolua_VANU_VANU_M_Mesh_DeleteEdge00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"M_Mesh",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnumber(tolua_S,3,0,&tolua_err) ||
     !tolua_isnumber(tolua_S,4,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,5,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  M_Mesh* self = (M_Mesh*)  tolua_tousertype(tolua_S,1,0);
  int curveID = 0;
  if (!IntArgument(tolua_S,2,0,"M_Mesh:DeleteEdge",&curveID)) return 0;
  int segID = 0;
  if (!IntArgument(tolua_S,3,0,"M_Mesh:DeleteEdge",&segID)) return 0;
  int frame = 0;
  if (!FrameArgument(tolua_S,4,0,"M_Mesh:DeleteEdge",&frame)) return 0;
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'DeleteEdge'", NULL);
#endif
  {
   self->DeleteEdge(curveID,segID,frame);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'DeleteEdge'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: DeleteShape of class  M_Mesh */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_M_Mesh_DeleteShape00
static int tolua_VANU_VANU_M_Mesh_DeleteShape00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"M_Mesh",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  M_Mesh* self = (M_Mesh*)  tolua_tousertype(tolua_S,1,0);
  int i = 0;
  if (!IntArgument(tolua_S,2,0,"M_Mesh:DeleteShape",&i)) return 0;
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'DeleteShape'", NULL);
#endif
  {
   self->DeleteShape(i);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'DeleteShape'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: LowerShape of class  M_Mesh */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_M_Mesh_LowerShape00
static int tolua_VANU_VANU_M_Mesh_LowerShape00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"M_Mesh",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isboolean(tolua_S,3,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,4,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  M_Mesh* self = (M_Mesh*)  tolua_tousertype(tolua_S,1,0);
  int i = 0;
  if (!IntArgument(tolua_S,2,0,"M_Mesh:LowerShape",&i)) return 0;
  bool toBottom = ((bool)  tolua_toboolean(tolua_S,3,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'LowerShape'", NULL);
#endif
  {
   self->LowerShape(i,toBottom);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'LowerShape'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: RaiseShape of class  M_Mesh */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_M_Mesh_RaiseShape00
static int tolua_VANU_VANU_M_Mesh_RaiseShape00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"M_Mesh",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isboolean(tolua_S,3,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,4,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  M_Mesh* self = (M_Mesh*)  tolua_tousertype(tolua_S,1,0);
  int i = 0;
  if (!IntArgument(tolua_S,2,0,"M_Mesh:RaiseShape",&i)) return 0;
  bool toTop = ((bool)  tolua_toboolean(tolua_S,3,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'RaiseShape'", NULL);
#endif
  {
   self->RaiseShape(i,toTop);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'RaiseShape'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: AddGroup of class  M_Mesh */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_M_Mesh_AddGroup00
static int tolua_VANU_VANU_M_Mesh_AddGroup00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"M_Mesh",0,&tolua_err) ||
     !tolua_isstring(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  M_Mesh* self = (M_Mesh*)  tolua_tousertype(tolua_S,1,0);
  const char* name = ((const char*)  tolua_tostring(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'AddGroup'", NULL);
#endif
  {
   self->AddGroup(name);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'AddGroup'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: SelectGroup of class  M_Mesh */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_M_Mesh_SelectGroup00
static int tolua_VANU_VANU_M_Mesh_SelectGroup00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"M_Mesh",0,&tolua_err) ||
     !tolua_isstring(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  M_Mesh* self = (M_Mesh*)  tolua_tousertype(tolua_S,1,0);
  const char* name = ((const char*)  tolua_tostring(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'SelectGroup'", NULL);
#endif
  {
   SelectGroup(self,name);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'SelectGroup'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: DeleteGroup of class  M_Mesh */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_M_Mesh_DeleteGroup00
static int tolua_VANU_VANU_M_Mesh_DeleteGroup00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"M_Mesh",0,&tolua_err) ||
     !tolua_isstring(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  M_Mesh* self = (M_Mesh*)  tolua_tousertype(tolua_S,1,0);
  const char* name = ((const char*)  tolua_tostring(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'DeleteGroup'", NULL);
#endif
  {
   DeleteGroup(self,name);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'DeleteGroup'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* get function: fSelected of class  M_Bone */
#ifndef TOLUA_DISABLE_tolua_get_M_Bone_fSelected
static int tolua_get_M_Bone_fSelected(lua_State* tolua_S)
{
  M_Bone* self = (M_Bone*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fSelected'",NULL);
#endif
  tolua_pushboolean(tolua_S,(bool)self->fSelected);
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: fSelected of class  M_Bone */
#ifndef TOLUA_DISABLE_tolua_set_M_Bone_fSelected
static int tolua_set_M_Bone_fSelected(lua_State* tolua_S)
{
  M_Bone* self = (M_Bone*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fSelected'",NULL);
  if (!tolua_isboolean(tolua_S,2,0,&tolua_err))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  self->fSelected = ((bool)  tolua_toboolean(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* get function: fName of class  M_Bone */
#ifndef TOLUA_DISABLE_tolua_get_M_Bone_fName
static int tolua_get_M_Bone_fName(lua_State* tolua_S)
{
  M_Bone* self = (M_Bone*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fName'",NULL);
#endif
   tolua_pushusertype(tolua_S,(void*)&self->fName,"QE_String");
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: fName of class  M_Bone */
#ifndef TOLUA_DISABLE_tolua_set_M_Bone_fName
static int tolua_set_M_Bone_fName(lua_State* tolua_S)
{
  M_Bone* self = (M_Bone*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fName'",NULL);
  if ((tolua_isvaluenil(tolua_S,2,&tolua_err) || !tolua_isusertype(tolua_S,2,"QE_String",0,&tolua_err)))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  self->fName = *((QE_String*)  tolua_tousertype(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* get function: fParent of class  M_Bone */
#ifndef TOLUA_DISABLE_tolua_get_M_Bone_fParent
static int tolua_get_M_Bone_fParent(lua_State* tolua_S)
{
  M_Bone* self = (M_Bone*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fParent'",NULL);
#endif
  tolua_pushnumber(tolua_S,(lua_Number)self->fParent);
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: fParent of class  M_Bone */
#ifndef TOLUA_DISABLE_tolua_set_M_Bone_fParent
static int tolua_set_M_Bone_fParent(lua_State* tolua_S)
{
  M_Bone* self = (M_Bone*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fParent'",NULL);
  if (!tolua_isnumber(tolua_S,2,0,&tolua_err))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  int value = 0;
  if (!IntArgument(tolua_S,2,0,"M_Bone.fParent",&value)) return 0;
  self->fParent = value
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* get function: fAngleControlParent of class  M_Bone */
#ifndef TOLUA_DISABLE_tolua_get_M_Bone_fAngleControlParent
static int tolua_get_M_Bone_fAngleControlParent(lua_State* tolua_S)
{
  M_Bone* self = (M_Bone*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fAngleControlParent'",NULL);
#endif
  tolua_pushnumber(tolua_S,(lua_Number)self->fAngleControlParent);
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: fAngleControlParent of class  M_Bone */
#ifndef TOLUA_DISABLE_tolua_set_M_Bone_fAngleControlParent
static int tolua_set_M_Bone_fAngleControlParent(lua_State* tolua_S)
{
  M_Bone* self = (M_Bone*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fAngleControlParent'",NULL);
  if (!tolua_isnumber(tolua_S,2,0,&tolua_err))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  int value = 0;
  if (!IntArgument(tolua_S,2,0,"M_Bone.fAngleControlParent",&value)) return 0;
  self->fAngleControlParent = value
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* get function: fAngleControlScale of class  M_Bone */
#ifndef TOLUA_DISABLE_tolua_get_M_Bone_fAngleControlScale
static int tolua_get_M_Bone_fAngleControlScale(lua_State* tolua_S)
{
  M_Bone* self = (M_Bone*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fAngleControlScale'",NULL);
#endif
  tolua_pushnumber(tolua_S,(lua_Number)self->fAngleControlScale);
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: fAngleControlScale of class  M_Bone */
#ifndef TOLUA_DISABLE_tolua_set_M_Bone_fAngleControlScale
static int tolua_set_M_Bone_fAngleControlScale(lua_State* tolua_S)
{
  M_Bone* self = (M_Bone*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fAngleControlScale'",NULL);
  if (!tolua_isnumber(tolua_S,2,0,&tolua_err))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  self->fAngleControlScale = ((float)  tolua_tonumber(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* get function: fPosControlParent of class  M_Bone */
#ifndef TOLUA_DISABLE_tolua_get_M_Bone_fPosControlParent
static int tolua_get_M_Bone_fPosControlParent(lua_State* tolua_S)
{
  M_Bone* self = (M_Bone*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fPosControlParent'",NULL);
#endif
  tolua_pushnumber(tolua_S,(lua_Number)self->fPosControlParent);
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: fPosControlParent of class  M_Bone */
#ifndef TOLUA_DISABLE_tolua_set_M_Bone_fPosControlParent
static int tolua_set_M_Bone_fPosControlParent(lua_State* tolua_S)
{
  M_Bone* self = (M_Bone*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fPosControlParent'",NULL);
  if (!tolua_isnumber(tolua_S,2,0,&tolua_err))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  int value = 0;
  if (!IntArgument(tolua_S,2,0,"M_Bone.fPosControlParent",&value)) return 0;
  self->fPosControlParent = value
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* get function: fPosControlScale of class  M_Bone */
#ifndef TOLUA_DISABLE_tolua_get_M_Bone_fPosControlScale
static int tolua_get_M_Bone_fPosControlScale(lua_State* tolua_S)
{
  M_Bone* self = (M_Bone*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fPosControlScale'",NULL);
#endif
   tolua_pushusertype(tolua_S,(void*)&self->fPosControlScale,"QE_Vector2");
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: fPosControlScale of class  M_Bone */
#ifndef TOLUA_DISABLE_tolua_set_M_Bone_fPosControlScale
static int tolua_set_M_Bone_fPosControlScale(lua_State* tolua_S)
{
  M_Bone* self = (M_Bone*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fPosControlScale'",NULL);
  if ((tolua_isvaluenil(tolua_S,2,&tolua_err) || !tolua_isusertype(tolua_S,2,"QE_Vector2",0,&tolua_err)))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  self->fPosControlScale = *((QE_Vector2*)  tolua_tousertype(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* get function: fScaleControlParent of class  M_Bone */
#ifndef TOLUA_DISABLE_tolua_get_M_Bone_fScaleControlParent
static int tolua_get_M_Bone_fScaleControlParent(lua_State* tolua_S)
{
  M_Bone* self = (M_Bone*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fScaleControlParent'",NULL);
#endif
  tolua_pushnumber(tolua_S,(lua_Number)self->fScaleControlParent);
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: fScaleControlParent of class  M_Bone */
#ifndef TOLUA_DISABLE_tolua_set_M_Bone_fScaleControlParent
static int tolua_set_M_Bone_fScaleControlParent(lua_State* tolua_S)
{
  M_Bone* self = (M_Bone*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fScaleControlParent'",NULL);
  if (!tolua_isnumber(tolua_S,2,0,&tolua_err))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  int value = 0;
  if (!IntArgument(tolua_S,2,0,"M_Bone.fScaleControlParent",&value)) return 0;
  self->fScaleControlParent = value
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* get function: fScaleControlScale of class  M_Bone */
#ifndef TOLUA_DISABLE_tolua_get_M_Bone_fScaleControlScale
static int tolua_get_M_Bone_fScaleControlScale(lua_State* tolua_S)
{
  M_Bone* self = (M_Bone*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fScaleControlScale'",NULL);
#endif
  tolua_pushnumber(tolua_S,(lua_Number)self->fScaleControlScale);
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: fScaleControlScale of class  M_Bone */
#ifndef TOLUA_DISABLE_tolua_set_M_Bone_fScaleControlScale
static int tolua_set_M_Bone_fScaleControlScale(lua_State* tolua_S)
{
  M_Bone* self = (M_Bone*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fScaleControlScale'",NULL);
  if (!tolua_isnumber(tolua_S,2,0,&tolua_err))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  self->fScaleControlScale = ((float)  tolua_tonumber(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* get function: fLength of class  M_Bone */
#ifndef TOLUA_DISABLE_tolua_get_M_Bone_fLength
static int tolua_get_M_Bone_fLength(lua_State* tolua_S)
{
  M_Bone* self = (M_Bone*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fLength'",NULL);
#endif
  tolua_pushnumber(tolua_S,(lua_Number)self->fLength);
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: fLength of class  M_Bone */
#ifndef TOLUA_DISABLE_tolua_set_M_Bone_fLength
static int tolua_set_M_Bone_fLength(lua_State* tolua_S)
{
  M_Bone* self = (M_Bone*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fLength'",NULL);
  if (!tolua_isnumber(tolua_S,2,0,&tolua_err))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  self->fLength = ((float)  tolua_tonumber(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* get function: fStrength of class  M_Bone */
#ifndef TOLUA_DISABLE_tolua_get_M_Bone_fStrength
static int tolua_get_M_Bone_fStrength(lua_State* tolua_S)
{
  M_Bone* self = (M_Bone*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fStrength'",NULL);
#endif
  tolua_pushnumber(tolua_S,(lua_Number)self->fStrength);
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: fStrength of class  M_Bone */
#ifndef TOLUA_DISABLE_tolua_set_M_Bone_fStrength
static int tolua_set_M_Bone_fStrength(lua_State* tolua_S)
{
  M_Bone* self = (M_Bone*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fStrength'",NULL);
  if (!tolua_isnumber(tolua_S,2,0,&tolua_err))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  self->fStrength = ((float)  tolua_tonumber(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* get function: fOffset of class  M_Bone */
#ifndef TOLUA_DISABLE_tolua_get_M_Bone_fOffset
static int tolua_get_M_Bone_fOffset(lua_State* tolua_S)
{
  M_Bone* self = (M_Bone*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fOffset'",NULL);
#endif
   tolua_pushusertype(tolua_S,(void*)&self->fOffset,"QE_Vector2");
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: fOffset of class  M_Bone */
#ifndef TOLUA_DISABLE_tolua_set_M_Bone_fOffset
static int tolua_set_M_Bone_fOffset(lua_State* tolua_S)
{
  M_Bone* self = (M_Bone*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fOffset'",NULL);
  if ((tolua_isvaluenil(tolua_S,2,&tolua_err) || !tolua_isusertype(tolua_S,2,"QE_Vector2",0,&tolua_err)))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  self->fOffset = *((QE_Vector2*)  tolua_tousertype(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* get function: fAnimPos of class  M_Bone */
#ifndef TOLUA_DISABLE_tolua_get_M_Bone_fAnimPos
static int tolua_get_M_Bone_fAnimPos(lua_State* tolua_S)
{
  M_Bone* self = (M_Bone*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fAnimPos'",NULL);
#endif
   tolua_pushusertype(tolua_S,(void*)&self->fAnimPos,"AnimVec2");
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: fAnimPos of class  M_Bone */
#ifndef TOLUA_DISABLE_tolua_set_M_Bone_fAnimPos
static int tolua_set_M_Bone_fAnimPos(lua_State* tolua_S)
{
  M_Bone* self = (M_Bone*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fAnimPos'",NULL);
  if ((tolua_isvaluenil(tolua_S,2,&tolua_err) || !tolua_isusertype(tolua_S,2,"AnimVec2",0,&tolua_err)))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  self->fAnimPos = *((AnimVec2*)  tolua_tousertype(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* get function: fAnimAngle of class  M_Bone */
#ifndef TOLUA_DISABLE_tolua_get_M_Bone_fAnimAngle
static int tolua_get_M_Bone_fAnimAngle(lua_State* tolua_S)
{
  M_Bone* self = (M_Bone*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fAnimAngle'",NULL);
#endif
   tolua_pushusertype(tolua_S,(void*)&self->fAnimAngle,"AnimVal");
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: fAnimAngle of class  M_Bone */
#ifndef TOLUA_DISABLE_tolua_set_M_Bone_fAnimAngle
static int tolua_set_M_Bone_fAnimAngle(lua_State* tolua_S)
{
  M_Bone* self = (M_Bone*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fAnimAngle'",NULL);
  if ((tolua_isvaluenil(tolua_S,2,&tolua_err) || !tolua_isusertype(tolua_S,2,"AnimVal",0,&tolua_err)))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  self->fAnimAngle = *((AnimVal*)  tolua_tousertype(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* get function: fAnimScale of class  M_Bone */
#ifndef TOLUA_DISABLE_tolua_get_M_Bone_fAnimScale
static int tolua_get_M_Bone_fAnimScale(lua_State* tolua_S)
{
  M_Bone* self = (M_Bone*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fAnimScale'",NULL);
#endif
   tolua_pushusertype(tolua_S,(void*)&self->fAnimScale,"AnimVal");
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: fAnimScale of class  M_Bone */
#ifndef TOLUA_DISABLE_tolua_set_M_Bone_fAnimScale
static int tolua_set_M_Bone_fAnimScale(lua_State* tolua_S)
{
  M_Bone* self = (M_Bone*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fAnimScale'",NULL);
  if ((tolua_isvaluenil(tolua_S,2,&tolua_err) || !tolua_isusertype(tolua_S,2,"AnimVal",0,&tolua_err)))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  self->fAnimScale = *((AnimVal*)  tolua_tousertype(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* get function: fConstraints of class  M_Bone */
#ifndef TOLUA_DISABLE_tolua_get_M_Bone_fConstraints
static int tolua_get_M_Bone_fConstraints(lua_State* tolua_S)
{
  M_Bone* self = (M_Bone*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fConstraints'",NULL);
#endif
  tolua_pushboolean(tolua_S,(bool)self->fConstraints);
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: fConstraints of class  M_Bone */
#ifndef TOLUA_DISABLE_tolua_set_M_Bone_fConstraints
static int tolua_set_M_Bone_fConstraints(lua_State* tolua_S)
{
  M_Bone* self = (M_Bone*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fConstraints'",NULL);
  if (!tolua_isboolean(tolua_S,2,0,&tolua_err))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  self->fConstraints = ((bool)  tolua_toboolean(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* get function: fMinConstraint of class  M_Bone */
#ifndef TOLUA_DISABLE_tolua_get_M_Bone_fMinConstraint
static int tolua_get_M_Bone_fMinConstraint(lua_State* tolua_S)
{
  M_Bone* self = (M_Bone*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fMinConstraint'",NULL);
#endif
  tolua_pushnumber(tolua_S,(lua_Number)self->fMinConstraint);
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: fMinConstraint of class  M_Bone */
#ifndef TOLUA_DISABLE_tolua_set_M_Bone_fMinConstraint
static int tolua_set_M_Bone_fMinConstraint(lua_State* tolua_S)
{
  M_Bone* self = (M_Bone*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fMinConstraint'",NULL);
  if (!tolua_isnumber(tolua_S,2,0,&tolua_err))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  self->fMinConstraint = ((float)  tolua_tonumber(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* get function: fMaxConstraint of class  M_Bone */
#ifndef TOLUA_DISABLE_tolua_get_M_Bone_fMaxConstraint
static int tolua_get_M_Bone_fMaxConstraint(lua_State* tolua_S)
{
  M_Bone* self = (M_Bone*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fMaxConstraint'",NULL);
#endif
  tolua_pushnumber(tolua_S,(lua_Number)self->fMaxConstraint);
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: fMaxConstraint of class  M_Bone */
#ifndef TOLUA_DISABLE_tolua_set_M_Bone_fMaxConstraint
static int tolua_set_M_Bone_fMaxConstraint(lua_State* tolua_S)
{
  M_Bone* self = (M_Bone*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fMaxConstraint'",NULL);
  if (!tolua_isnumber(tolua_S,2,0,&tolua_err))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  self->fMaxConstraint = ((float)  tolua_tonumber(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* get function: fPos of class  M_Bone */
#ifndef TOLUA_DISABLE_tolua_get_M_Bone_fPos
static int tolua_get_M_Bone_fPos(lua_State* tolua_S)
{
  M_Bone* self = (M_Bone*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fPos'",NULL);
#endif
   tolua_pushusertype(tolua_S,(void*)&self->fPos,"QE_Vector2");
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: fPos of class  M_Bone */
#ifndef TOLUA_DISABLE_tolua_set_M_Bone_fPos
static int tolua_set_M_Bone_fPos(lua_State* tolua_S)
{
  M_Bone* self = (M_Bone*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fPos'",NULL);
  if ((tolua_isvaluenil(tolua_S,2,&tolua_err) || !tolua_isusertype(tolua_S,2,"QE_Vector2",0,&tolua_err)))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  self->fPos = *((QE_Vector2*)  tolua_tousertype(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* get function: fAngle of class  M_Bone */
#ifndef TOLUA_DISABLE_tolua_get_M_Bone_fAngle
static int tolua_get_M_Bone_fAngle(lua_State* tolua_S)
{
  M_Bone* self = (M_Bone*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fAngle'",NULL);
#endif
  tolua_pushnumber(tolua_S,(lua_Number)self->fAngle);
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: fAngle of class  M_Bone */
#ifndef TOLUA_DISABLE_tolua_set_M_Bone_fAngle
static int tolua_set_M_Bone_fAngle(lua_State* tolua_S)
{
  M_Bone* self = (M_Bone*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fAngle'",NULL);
  if (!tolua_isnumber(tolua_S,2,0,&tolua_err))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  self->fAngle = ((float)  tolua_tonumber(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* get function: fScale of class  M_Bone */
#ifndef TOLUA_DISABLE_tolua_get_M_Bone_fScale
static int tolua_get_M_Bone_fScale(lua_State* tolua_S)
{
  M_Bone* self = (M_Bone*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fScale'",NULL);
#endif
  tolua_pushnumber(tolua_S,(lua_Number)self->fScale);
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: fScale of class  M_Bone */
#ifndef TOLUA_DISABLE_tolua_set_M_Bone_fScale
static int tolua_set_M_Bone_fScale(lua_State* tolua_S)
{
  M_Bone* self = (M_Bone*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fScale'",NULL);
  if (!tolua_isnumber(tolua_S,2,0,&tolua_err))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  self->fScale = ((float)  tolua_tonumber(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* get function: fTempPos of class  M_Bone */
#ifndef TOLUA_DISABLE_tolua_get_M_Bone_fTempPos
static int tolua_get_M_Bone_fTempPos(lua_State* tolua_S)
{
  M_Bone* self = (M_Bone*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fTempPos'",NULL);
#endif
   tolua_pushusertype(tolua_S,(void*)&self->fTempPos,"QE_Vector2");
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: fTempPos of class  M_Bone */
#ifndef TOLUA_DISABLE_tolua_set_M_Bone_fTempPos
static int tolua_set_M_Bone_fTempPos(lua_State* tolua_S)
{
  M_Bone* self = (M_Bone*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fTempPos'",NULL);
  if ((tolua_isvaluenil(tolua_S,2,&tolua_err) || !tolua_isusertype(tolua_S,2,"QE_Vector2",0,&tolua_err)))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  self->fTempPos = *((QE_Vector2*)  tolua_tousertype(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* get function: fTempLength of class  M_Bone */
#ifndef TOLUA_DISABLE_tolua_get_M_Bone_fTempLength
static int tolua_get_M_Bone_fTempLength(lua_State* tolua_S)
{
  M_Bone* self = (M_Bone*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fTempLength'",NULL);
#endif
  tolua_pushnumber(tolua_S,(lua_Number)self->fTempLength);
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: fTempLength of class  M_Bone */
#ifndef TOLUA_DISABLE_tolua_set_M_Bone_fTempLength
static int tolua_set_M_Bone_fTempLength(lua_State* tolua_S)
{
  M_Bone* self = (M_Bone*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fTempLength'",NULL);
  if (!tolua_isnumber(tolua_S,2,0,&tolua_err))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  self->fTempLength = ((float)  tolua_tonumber(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* get function: fTempAngle of class  M_Bone */
#ifndef TOLUA_DISABLE_tolua_get_M_Bone_fTempAngle
static int tolua_get_M_Bone_fTempAngle(lua_State* tolua_S)
{
  M_Bone* self = (M_Bone*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fTempAngle'",NULL);
#endif
  tolua_pushnumber(tolua_S,(lua_Number)self->fTempAngle);
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: fTempAngle of class  M_Bone */
#ifndef TOLUA_DISABLE_tolua_set_M_Bone_fTempAngle
static int tolua_set_M_Bone_fTempAngle(lua_State* tolua_S)
{
  M_Bone* self = (M_Bone*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fTempAngle'",NULL);
  if (!tolua_isnumber(tolua_S,2,0,&tolua_err))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  self->fTempAngle = ((float)  tolua_tonumber(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* get function: fTempScale of class  M_Bone */
#ifndef TOLUA_DISABLE_tolua_get_M_Bone_fTempScale
static int tolua_get_M_Bone_fTempScale(lua_State* tolua_S)
{
  M_Bone* self = (M_Bone*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fTempScale'",NULL);
#endif
  tolua_pushnumber(tolua_S,(lua_Number)self->fTempScale);
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: fTempScale of class  M_Bone */
#ifndef TOLUA_DISABLE_tolua_set_M_Bone_fTempScale
static int tolua_set_M_Bone_fTempScale(lua_State* tolua_S)
{
  M_Bone* self = (M_Bone*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fTempScale'",NULL);
  if (!tolua_isnumber(tolua_S,2,0,&tolua_err))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  self->fTempScale = ((float)  tolua_tonumber(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* get function: fIKLock of class  M_Bone */
#ifndef TOLUA_DISABLE_tolua_get_M_Bone_fIKLock
static int tolua_get_M_Bone_fIKLock(lua_State* tolua_S)
{
  M_Bone* self = (M_Bone*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fIKLock'",NULL);
#endif
   tolua_pushusertype(tolua_S,(void*)&self->fIKLock,"AnimBool");
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: fIKLock of class  M_Bone */
#ifndef TOLUA_DISABLE_tolua_set_M_Bone_fIKLock
static int tolua_set_M_Bone_fIKLock(lua_State* tolua_S)
{
  M_Bone* self = (M_Bone*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fIKLock'",NULL);
  if ((tolua_isvaluenil(tolua_S,2,&tolua_err) || !tolua_isusertype(tolua_S,2,"AnimBool",0,&tolua_err)))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  self->fIKLock = *((AnimBool*)  tolua_tousertype(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* get function: fIKParentTarget of class  M_Bone */
#ifndef TOLUA_DISABLE_tolua_get_M_Bone_fIKParentTarget
static int tolua_get_M_Bone_fIKParentTarget(lua_State* tolua_S)
{
  M_Bone* self = (M_Bone*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fIKParentTarget'",NULL);
#endif
   tolua_pushusertype(tolua_S,(void*)&self->fIKParentTarget,"AnimVec2");
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: fIKParentTarget of class  M_Bone */
#ifndef TOLUA_DISABLE_tolua_set_M_Bone_fIKParentTarget
static int tolua_set_M_Bone_fIKParentTarget(lua_State* tolua_S)
{
  M_Bone* self = (M_Bone*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fIKParentTarget'",NULL);
  if ((tolua_isvaluenil(tolua_S,2,&tolua_err) || !tolua_isusertype(tolua_S,2,"AnimVec2",0,&tolua_err)))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  self->fIKParentTarget = *((AnimVec2*)  tolua_tousertype(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* get function: fIKGlobalAngle of class  M_Bone */
#ifndef TOLUA_DISABLE_tolua_get_M_Bone_fIKGlobalAngle
static int tolua_get_M_Bone_fIKGlobalAngle(lua_State* tolua_S)
{
  M_Bone* self = (M_Bone*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fIKGlobalAngle'",NULL);
#endif
   tolua_pushusertype(tolua_S,(void*)&self->fIKGlobalAngle,"AnimVal");
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: fIKGlobalAngle of class  M_Bone */
#ifndef TOLUA_DISABLE_tolua_set_M_Bone_fIKGlobalAngle
static int tolua_set_M_Bone_fIKGlobalAngle(lua_State* tolua_S)
{
  M_Bone* self = (M_Bone*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fIKGlobalAngle'",NULL);
  if ((tolua_isvaluenil(tolua_S,2,&tolua_err) || !tolua_isusertype(tolua_S,2,"AnimVal",0,&tolua_err)))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  self->fIKGlobalAngle = *((AnimVal*)  tolua_tousertype(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* get function: fBoneDynamics of class  M_Bone */
#ifndef TOLUA_DISABLE_tolua_get_M_Bone_fBoneDynamics
static int tolua_get_M_Bone_fBoneDynamics(lua_State* tolua_S)
{
  M_Bone* self = (M_Bone*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fBoneDynamics'",NULL);
#endif
   tolua_pushusertype(tolua_S,(void*)&self->fBoneDynamics,"AnimBool");
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: fBoneDynamics of class  M_Bone */
#ifndef TOLUA_DISABLE_tolua_set_M_Bone_fBoneDynamics
static int tolua_set_M_Bone_fBoneDynamics(lua_State* tolua_S)
{
  M_Bone* self = (M_Bone*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fBoneDynamics'",NULL);
  if ((tolua_isvaluenil(tolua_S,2,&tolua_err) || !tolua_isusertype(tolua_S,2,"AnimBool",0,&tolua_err)))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  self->fBoneDynamics = *((AnimBool*)  tolua_tousertype(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* get function: fTorqueForce of class  M_Bone */
#ifndef TOLUA_DISABLE_tolua_get_M_Bone_fTorqueForce
static int tolua_get_M_Bone_fTorqueForce(lua_State* tolua_S)
{
  M_Bone* self = (M_Bone*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fTorqueForce'",NULL);
#endif
  tolua_pushnumber(tolua_S,(lua_Number)self->fTorqueForce);
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: fTorqueForce of class  M_Bone */
#ifndef TOLUA_DISABLE_tolua_set_M_Bone_fTorqueForce
static int tolua_set_M_Bone_fTorqueForce(lua_State* tolua_S)
{
  M_Bone* self = (M_Bone*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fTorqueForce'",NULL);
  if (!tolua_isnumber(tolua_S,2,0,&tolua_err))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  self->fTorqueForce = ((float)  tolua_tonumber(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* get function: fSpringForce of class  M_Bone */
#ifndef TOLUA_DISABLE_tolua_get_M_Bone_fSpringForce
static int tolua_get_M_Bone_fSpringForce(lua_State* tolua_S)
{
  M_Bone* self = (M_Bone*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fSpringForce'",NULL);
#endif
  tolua_pushnumber(tolua_S,(lua_Number)self->fSpringForce);
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: fSpringForce of class  M_Bone */
#ifndef TOLUA_DISABLE_tolua_set_M_Bone_fSpringForce
static int tolua_set_M_Bone_fSpringForce(lua_State* tolua_S)
{
  M_Bone* self = (M_Bone*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fSpringForce'",NULL);
  if (!tolua_isnumber(tolua_S,2,0,&tolua_err))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  self->fSpringForce = ((float)  tolua_tonumber(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* get function: fDampingForce of class  M_Bone */
#ifndef TOLUA_DISABLE_tolua_get_M_Bone_fDampingForce
static int tolua_get_M_Bone_fDampingForce(lua_State* tolua_S)
{
  M_Bone* self = (M_Bone*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fDampingForce'",NULL);
#endif
  tolua_pushnumber(tolua_S,(lua_Number)self->fDampingForce);
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: fDampingForce of class  M_Bone */
#ifndef TOLUA_DISABLE_tolua_set_M_Bone_fDampingForce
static int tolua_set_M_Bone_fDampingForce(lua_State* tolua_S)
{
  M_Bone* self = (M_Bone*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fDampingForce'",NULL);
  if (!tolua_isnumber(tolua_S,2,0,&tolua_err))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  self->fDampingForce = ((float)  tolua_tonumber(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* get function: fRestMatrix of class  M_Bone */
#ifndef TOLUA_DISABLE_tolua_get_M_Bone_fRestMatrix
static int tolua_get_M_Bone_fRestMatrix(lua_State* tolua_S)
{
  M_Bone* self = (M_Bone*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fRestMatrix'",NULL);
#endif
   tolua_pushusertype(tolua_S,(void*)&self->fRestMatrix,"QE_Matrix");
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: fRestMatrix of class  M_Bone */
#ifndef TOLUA_DISABLE_tolua_set_M_Bone_fRestMatrix
static int tolua_set_M_Bone_fRestMatrix(lua_State* tolua_S)
{
  M_Bone* self = (M_Bone*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fRestMatrix'",NULL);
  if ((tolua_isvaluenil(tolua_S,2,&tolua_err) || !tolua_isusertype(tolua_S,2,"QE_Matrix",0,&tolua_err)))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  self->fRestMatrix = *((QE_Matrix*)  tolua_tousertype(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* get function: fMovedMatrix of class  M_Bone */
#ifndef TOLUA_DISABLE_tolua_get_M_Bone_fMovedMatrix
static int tolua_get_M_Bone_fMovedMatrix(lua_State* tolua_S)
{
  M_Bone* self = (M_Bone*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fMovedMatrix'",NULL);
#endif
   tolua_pushusertype(tolua_S,(void*)&self->fMovedMatrix,"QE_Matrix");
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: fMovedMatrix of class  M_Bone */
#ifndef TOLUA_DISABLE_tolua_set_M_Bone_fMovedMatrix
static int tolua_set_M_Bone_fMovedMatrix(lua_State* tolua_S)
{
  M_Bone* self = (M_Bone*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fMovedMatrix'",NULL);
  if ((tolua_isvaluenil(tolua_S,2,&tolua_err) || !tolua_isusertype(tolua_S,2,"QE_Matrix",0,&tolua_err)))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  self->fMovedMatrix = *((QE_Matrix*)  tolua_tousertype(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* get function: fPtMatrix of class  M_Bone */
#ifndef TOLUA_DISABLE_tolua_get_M_Bone_fPtMatrix
static int tolua_get_M_Bone_fPtMatrix(lua_State* tolua_S)
{
  M_Bone* self = (M_Bone*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fPtMatrix'",NULL);
#endif
   tolua_pushusertype(tolua_S,(void*)&self->fPtMatrix,"QE_Matrix");
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: fPtMatrix of class  M_Bone */
#ifndef TOLUA_DISABLE_tolua_set_M_Bone_fPtMatrix
static int tolua_set_M_Bone_fPtMatrix(lua_State* tolua_S)
{
  M_Bone* self = (M_Bone*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fPtMatrix'",NULL);
  if ((tolua_isvaluenil(tolua_S,2,&tolua_err) || !tolua_isusertype(tolua_S,2,"QE_Matrix",0,&tolua_err)))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  self->fPtMatrix = *((QE_Matrix*)  tolua_tousertype(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* method: Name of class  M_Bone */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_M_Bone_Name00
static int tolua_VANU_VANU_M_Bone_Name00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"M_Bone",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  M_Bone* self = (M_Bone*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'Name'", NULL);
#endif
  {
   const char* tolua_ret = (const char*)  self->Name();
   tolua_pushstring(tolua_S,(const char*)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'Name'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: SetName of class  M_Bone */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_M_Bone_SetName00
static int tolua_VANU_VANU_M_Bone_SetName00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"M_Bone",0,&tolua_err) ||
     !tolua_isstring(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  M_Bone* self = (M_Bone*)  tolua_tousertype(tolua_S,1,0);
  const char* name = ((const char*)  tolua_tostring(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'SetName'", NULL);
#endif
  {
   self->SetName(name);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'SetName'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* get function: fBindingMode of class  M_Skeleton */
#ifndef TOLUA_DISABLE_tolua_get_M_Skeleton_fBindingMode
static int tolua_get_M_Skeleton_fBindingMode(lua_State* tolua_S)
{
  M_Skeleton* self = (M_Skeleton*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fBindingMode'",NULL);
#endif
  tolua_pushnumber(tolua_S,(lua_Number)self->fBindingMode);
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: fBindingMode of class  M_Skeleton */
#ifndef TOLUA_DISABLE_tolua_set_M_Skeleton_fBindingMode
static int tolua_set_M_Skeleton_fBindingMode(lua_State* tolua_S)
{
  M_Skeleton* self = (M_Skeleton*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fBindingMode'",NULL);
  if (!tolua_isnumber(tolua_S,2,0,&tolua_err))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  int value = 0;
  if (!IntArgument(tolua_S,2,0,"M_Skeleton.fBindingMode",&value)) return 0;
  self->fBindingMode = value
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* method: GetNumBones of class  M_Skeleton */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_M_Skeleton_CountBones00
static int tolua_VANU_VANU_M_Skeleton_CountBones00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"M_Skeleton",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  M_Skeleton* self = (M_Skeleton*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'GetNumBones'", NULL);
#endif
  {
   int tolua_ret = (int)  self->GetNumBones();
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

/* method: GetBone of class  M_Skeleton */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_M_Skeleton_Bone00
static int tolua_VANU_VANU_M_Skeleton_Bone00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"M_Skeleton",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  M_Skeleton* self = (M_Skeleton*)  tolua_tousertype(tolua_S,1,0);
  int i = 0;
  if (!IntArgument(tolua_S,2,0,"M_Skeleton:Bone",&i)) return 0;
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'GetBone'", NULL);
#endif
  {
   M_Bone* tolua_ret = (M_Bone*)  self->GetBone(i);
    tolua_pushusertype(tolua_S,(void*)tolua_ret,"M_Bone");
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'Bone'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: GetBoneID of class  M_Skeleton */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_M_Skeleton_BoneID00
static int tolua_VANU_VANU_M_Skeleton_BoneID00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"M_Skeleton",0,&tolua_err) ||
     !tolua_isusertype(tolua_S,2,"M_Bone",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  M_Skeleton* self = (M_Skeleton*)  tolua_tousertype(tolua_S,1,0);
  M_Bone* bone = ((M_Bone*)  tolua_tousertype(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'GetBoneID'", NULL);
#endif
  {
   int tolua_ret = (int)  self->GetBoneID(bone);
   tolua_pushnumber(tolua_S,(lua_Number)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'BoneID'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: SelectedBoneID of class  M_Skeleton */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_M_Skeleton_SelectedBoneID00
static int tolua_VANU_VANU_M_Skeleton_SelectedBoneID00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"M_Skeleton",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  M_Skeleton* self = (M_Skeleton*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'SelectedBoneID'", NULL);
#endif
  {
   int tolua_ret = (int)  self->SelectedBoneID();
   tolua_pushnumber(tolua_S,(lua_Number)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'SelectedBoneID'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: SelectNone of class  M_Skeleton */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_M_Skeleton_SelectNone00
static int tolua_VANU_VANU_M_Skeleton_SelectNone00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"M_Skeleton",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  M_Skeleton* self = (M_Skeleton*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'SelectNone'", NULL);
#endif
  {
   self->SelectNone();
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'SelectNone'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: SelectAll of class  M_Skeleton */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_M_Skeleton_SelectAll00
static int tolua_VANU_VANU_M_Skeleton_SelectAll00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"M_Skeleton",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  M_Skeleton* self = (M_Skeleton*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'SelectAll'", NULL);
#endif
  {
   self->SelectAll();
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'SelectAll'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: SelectInverse of class  M_Skeleton */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_M_Skeleton_SelectInverse00
static int tolua_VANU_VANU_M_Skeleton_SelectInverse00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"M_Skeleton",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  M_Skeleton* self = (M_Skeleton*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'SelectInverse'", NULL);
#endif
  {
   self->SelectInverse();
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'SelectInverse'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: SelectConnected of class  M_Skeleton */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_M_Skeleton_SelectConnected00
static int tolua_VANU_VANU_M_Skeleton_SelectConnected00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"M_Skeleton",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  M_Skeleton* self = (M_Skeleton*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'SelectConnected'", NULL);
#endif
  {
   self->SelectConnected();
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'SelectConnected'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: UpdateBoneMatrix of class  M_Skeleton */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_M_Skeleton_UpdateBoneMatrix00
static int tolua_VANU_VANU_M_Skeleton_UpdateBoneMatrix00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"M_Skeleton",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,1,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  M_Skeleton* self = (M_Skeleton*)  tolua_tousertype(tolua_S,1,0);
  int boneID = 0;
  if (!IntArgument(tolua_S,2,-1,"M_Skeleton:UpdateBoneMatrix",&boneID)) return 0;
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'UpdateBoneMatrix'", NULL);
#endif
  {
   self->UpdateBoneMatrix(boneID);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'UpdateBoneMatrix'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: AddBone of class  M_Skeleton */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_M_Skeleton_AddBone00
static int tolua_VANU_VANU_M_Skeleton_AddBone00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"M_Skeleton",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  M_Skeleton* self = (M_Skeleton*)  tolua_tousertype(tolua_S,1,0);
  int frame = 0;
  if (!FrameArgument(tolua_S,2,0,"M_Skeleton:AddBone",&frame)) return 0;
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'AddBone'", NULL);
#endif
  {
   M_Bone* tolua_ret = (M_Bone*)  self->AddBone(frame);
    tolua_pushusertype(tolua_S,(void*)tolua_ret,"M_Bone");
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'AddBone'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: DeleteBone of class  M_Skeleton */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_M_Skeleton_DeleteBone00
static int tolua_VANU_VANU_M_Skeleton_DeleteBone00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"M_Skeleton",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnumber(tolua_S,3,1,&tolua_err) ||
     !tolua_isnoobj(tolua_S,4,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  M_Skeleton* self = (M_Skeleton*)  tolua_tousertype(tolua_S,1,0);
  int boneID = 0;
  if (!IntArgument(tolua_S,2,0,"M_Skeleton:DeleteBone",&boneID)) return 0;
  int depth = 0;
  if (!IntArgument(tolua_S,3,0,"M_Skeleton:DeleteBone",&depth)) return 0;
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'DeleteBone'", NULL);
#endif
  {
   DeleteBone(self,boneID,depth);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'DeleteBone'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: CountBoneChildren of class  M_Skeleton */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_M_Skeleton_CountBoneChildren00
static int tolua_VANU_VANU_M_Skeleton_CountBoneChildren00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"M_Skeleton",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isboolean(tolua_S,3,1,&tolua_err) ||
     !tolua_isnoobj(tolua_S,4,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  M_Skeleton* self = (M_Skeleton*)  tolua_tousertype(tolua_S,1,0);
  int boneID = 0;
  if (!IntArgument(tolua_S,2,0,"M_Skeleton:CountBoneChildren",&boneID)) return 0;
  bool freeOnly = ((bool)  tolua_toboolean(tolua_S,3,false));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'CountBoneChildren'", NULL);
#endif
  {
   int tolua_ret = (int)  self->CountBoneChildren(boneID,freeOnly);
   tolua_pushnumber(tolua_S,(lua_Number)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'CountBoneChildren'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: GetFirstChildBone of class  M_Skeleton */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_M_Skeleton_GetFirstChildBone00
static int tolua_VANU_VANU_M_Skeleton_GetFirstChildBone00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"M_Skeleton",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isboolean(tolua_S,3,1,&tolua_err) ||
     !tolua_isnoobj(tolua_S,4,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  M_Skeleton* self = (M_Skeleton*)  tolua_tousertype(tolua_S,1,0);
  int boneID = 0;
  if (!IntArgument(tolua_S,2,0,"M_Skeleton:GetFirstChildBone",&boneID)) return 0;
  bool freeOnly = ((bool)  tolua_toboolean(tolua_S,3,false));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'GetFirstChildBone'", NULL);
#endif
  {
   int tolua_ret = (int)  self->GetFirstChildBone(boneID,freeOnly);
   tolua_pushnumber(tolua_S,(lua_Number)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'GetFirstChildBone'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: IsBoneChild of class  M_Skeleton */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_M_Skeleton_IsBoneChild00
static int tolua_VANU_VANU_M_Skeleton_IsBoneChild00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"M_Skeleton",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnumber(tolua_S,3,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,4,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  M_Skeleton* self = (M_Skeleton*)  tolua_tousertype(tolua_S,1,0);
  int parentID = 0;
  if (!IntArgument(tolua_S,2,0,"M_Skeleton:IsBoneChild",&parentID)) return 0;
  int childID = 0;
  if (!IntArgument(tolua_S,3,0,"M_Skeleton:IsBoneChild",&childID)) return 0;
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'IsBoneChild'", NULL);
#endif
  {
   bool tolua_ret = (bool)  self->IsBoneChild(parentID,childID);
   tolua_pushboolean(tolua_S,(bool)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'IsBoneChild'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: IsBoneParent of class  M_Skeleton */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_M_Skeleton_IsBoneParent00
static int tolua_VANU_VANU_M_Skeleton_IsBoneParent00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"M_Skeleton",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnumber(tolua_S,3,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,4,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  M_Skeleton* self = (M_Skeleton*)  tolua_tousertype(tolua_S,1,0);
  int childID = 0;
  if (!IntArgument(tolua_S,2,0,"M_Skeleton:IsBoneParent",&childID)) return 0;
  int parentID = 0;
  if (!IntArgument(tolua_S,3,0,"M_Skeleton:IsBoneParent",&parentID)) return 0;
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'IsBoneParent'", NULL);
#endif
  {
   bool tolua_ret = (bool)  self->IsBoneParent(childID,parentID);
   tolua_pushboolean(tolua_S,(bool)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'IsBoneParent'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: NearestBone of class  M_Skeleton */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_M_Skeleton_NearestBone00
static int tolua_VANU_VANU_M_Skeleton_NearestBone00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"M_Skeleton",0,&tolua_err) ||
     !tolua_isusertype(tolua_S,2,"QE_Vector2",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  M_Skeleton* self = (M_Skeleton*)  tolua_tousertype(tolua_S,1,0);
  QE_Vector2* pos = ((QE_Vector2*)  tolua_tousertype(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'NearestBone'", NULL);
#endif
  {
   tolua_outside int tolua_ret = (tolua_outside int)  NearestBone(self,pos);
   tolua_pushnumber(tolua_S,(lua_Number)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'NearestBone'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: LockBone of class  M_Skeleton */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_M_Skeleton_LockBone00
static int tolua_VANU_VANU_M_Skeleton_LockBone00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"M_Skeleton",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnumber(tolua_S,3,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,4,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  M_Skeleton* self = (M_Skeleton*)  tolua_tousertype(tolua_S,1,0);
  int boneID = 0;
  if (!IntArgument(tolua_S,2,0,"M_Skeleton:LockBone",&boneID)) return 0;
  int frame = 0;
  if (!FrameArgument(tolua_S,3,0,"M_Skeleton:LockBone",&frame)) return 0;
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'LockBone'", NULL);
#endif
  {
   LockBone(self,boneID,frame);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'LockBone'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: UnlockBone of class  M_Skeleton */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_M_Skeleton_UnlockBone00
static int tolua_VANU_VANU_M_Skeleton_UnlockBone00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"M_Skeleton",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnumber(tolua_S,3,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,4,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  M_Skeleton* self = (M_Skeleton*)  tolua_tousertype(tolua_S,1,0);
  int boneID = 0;
  if (!IntArgument(tolua_S,2,0,"M_Skeleton:UnlockBone",&boneID)) return 0;
  int frame = 0;
  if (!FrameArgument(tolua_S,3,0,"M_Skeleton:UnlockBone",&frame)) return 0;
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'UnlockBone'", NULL);
#endif
  {
   UnlockBone(self,boneID,frame);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'UnlockBone'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: IKAngleSolver of class  M_Skeleton */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_M_Skeleton_IKAngleSolver00
static int tolua_VANU_VANU_M_Skeleton_IKAngleSolver00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"M_Skeleton",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isusertype(tolua_S,3,"const QE_Vector2",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,4,1,&tolua_err) ||
     !tolua_isnoobj(tolua_S,5,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  M_Skeleton* self = (M_Skeleton*)  tolua_tousertype(tolua_S,1,0);
  int boneID = 0;
  if (!IntArgument(tolua_S,2,0,"M_Skeleton:IKAngleSolver",&boneID)) return 0;
  const QE_Vector2* target = ((const QE_Vector2*)  tolua_tousertype(tolua_S,3,0));
  int iterations = 0;
  if (!IntArgument(tolua_S,4,1,"M_Skeleton:IKAngleSolver",&iterations)) return 0;
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'IKAngleSolver'", NULL);
#endif
  {
   IKAngleSolver(self,boneID,target,iterations);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'IKAngleSolver'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* get function: numP of class  M_Face3D */
#ifndef TOLUA_DISABLE_tolua_get_M_Face3D_numP
static int tolua_get_M_Face3D_numP(lua_State* tolua_S)
{
  M_Face3D* self = (M_Face3D*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'numP'",NULL);
#endif
  tolua_pushnumber(tolua_S,(lua_Number)self->numP);
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: numP of class  M_Face3D */
#ifndef TOLUA_DISABLE_tolua_set_M_Face3D_numP
static int tolua_set_M_Face3D_numP(lua_State* tolua_S)
{
  M_Face3D* self = (M_Face3D*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'numP'",NULL);
  if (!tolua_isnumber(tolua_S,2,0,&tolua_err))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  int value = 0;
  if (!IntArgument(tolua_S,2,0,"M_Face3D.numP",&value)) return 0;
  self->numP = value
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* get function: p1 of class  M_Face3D */
#ifndef TOLUA_DISABLE_tolua_get_M_Face3D_p1
static int tolua_get_M_Face3D_p1(lua_State* tolua_S)
{
  M_Face3D* self = (M_Face3D*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'p1'",NULL);
#endif
  tolua_pushnumber(tolua_S,(lua_Number)self->p1);
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: p1 of class  M_Face3D */
#ifndef TOLUA_DISABLE_tolua_set_M_Face3D_p1
static int tolua_set_M_Face3D_p1(lua_State* tolua_S)
{
  M_Face3D* self = (M_Face3D*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'p1'",NULL);
  if (!tolua_isnumber(tolua_S,2,0,&tolua_err))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  int value = 0;
  if (!IntArgument(tolua_S,2,0,"M_Face3D.p1",&value)) return 0;
  self->p1 = value
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* get function: p2 of class  M_Face3D */
#ifndef TOLUA_DISABLE_tolua_get_M_Face3D_p2
static int tolua_get_M_Face3D_p2(lua_State* tolua_S)
{
  M_Face3D* self = (M_Face3D*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'p2'",NULL);
#endif
  tolua_pushnumber(tolua_S,(lua_Number)self->p2);
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: p2 of class  M_Face3D */
#ifndef TOLUA_DISABLE_tolua_set_M_Face3D_p2
static int tolua_set_M_Face3D_p2(lua_State* tolua_S)
{
  M_Face3D* self = (M_Face3D*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'p2'",NULL);
  if (!tolua_isnumber(tolua_S,2,0,&tolua_err))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  int value = 0;
  if (!IntArgument(tolua_S,2,0,"M_Face3D.p2",&value)) return 0;
  self->p2 = value
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* get function: p3 of class  M_Face3D */
#ifndef TOLUA_DISABLE_tolua_get_M_Face3D_p3
static int tolua_get_M_Face3D_p3(lua_State* tolua_S)
{
  M_Face3D* self = (M_Face3D*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'p3'",NULL);
#endif
  tolua_pushnumber(tolua_S,(lua_Number)self->p3);
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: p3 of class  M_Face3D */
#ifndef TOLUA_DISABLE_tolua_set_M_Face3D_p3
static int tolua_set_M_Face3D_p3(lua_State* tolua_S)
{
  M_Face3D* self = (M_Face3D*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'p3'",NULL);
  if (!tolua_isnumber(tolua_S,2,0,&tolua_err))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  int value = 0;
  if (!IntArgument(tolua_S,2,0,"M_Face3D.p3",&value)) return 0;
  self->p3 = value
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* get function: p4 of class  M_Face3D */
#ifndef TOLUA_DISABLE_tolua_get_M_Face3D_p4
static int tolua_get_M_Face3D_p4(lua_State* tolua_S)
{
  M_Face3D* self = (M_Face3D*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'p4'",NULL);
#endif
  tolua_pushnumber(tolua_S,(lua_Number)self->p4);
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: p4 of class  M_Face3D */
#ifndef TOLUA_DISABLE_tolua_set_M_Face3D_p4
static int tolua_set_M_Face3D_p4(lua_State* tolua_S)
{
  M_Face3D* self = (M_Face3D*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'p4'",NULL);
  if (!tolua_isnumber(tolua_S,2,0,&tolua_err))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  int value = 0;
  if (!IntArgument(tolua_S,2,0,"M_Face3D.p4",&value)) return 0;
  self->p4 = value
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* get function: matID of class  M_Face3D */
#ifndef TOLUA_DISABLE_tolua_get_M_Face3D_matID
static int tolua_get_M_Face3D_matID(lua_State* tolua_S)
{
  M_Face3D* self = (M_Face3D*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'matID'",NULL);
#endif
  tolua_pushnumber(tolua_S,(lua_Number)self->matID);
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: matID of class  M_Face3D */
#ifndef TOLUA_DISABLE_tolua_set_M_Face3D_matID
static int tolua_set_M_Face3D_matID(lua_State* tolua_S)
{
  M_Face3D* self = (M_Face3D*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'matID'",NULL);
  if (!tolua_isnumber(tolua_S,2,0,&tolua_err))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  int value = 0;
  if (!IntArgument(tolua_S,2,0,"M_Face3D.matID",&value)) return 0;
  self->matID = value
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* get function: color of class  M_Material3D */
#ifndef TOLUA_DISABLE_tolua_get_M_Material3D_color
static int tolua_get_M_Material3D_color(lua_State* tolua_S)
{
  M_Material3D* self = (M_Material3D*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'color'",NULL);
#endif
   tolua_pushusertype(tolua_S,(void*)&self->color,"rgb_color");
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: color of class  M_Material3D */
#ifndef TOLUA_DISABLE_tolua_set_M_Material3D_color
static int tolua_set_M_Material3D_color(lua_State* tolua_S)
{
  M_Material3D* self = (M_Material3D*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'color'",NULL);
  if ((tolua_isvaluenil(tolua_S,2,&tolua_err) || !tolua_isusertype(tolua_S,2,"rgb_color",0,&tolua_err)))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  self->color = *((rgb_color*)  tolua_tousertype(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* method: Empty of class  M_Mesh3D */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_M_Mesh3D_Clear00
static int tolua_VANU_VANU_M_Mesh3D_Clear00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"M_Mesh3D",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  M_Mesh3D* self = (M_Mesh3D*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'Empty'", NULL);
#endif
  {
   self->Empty();
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'Clear'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: SetDefaultColor of class  M_Mesh3D */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_M_Mesh3D_SetDefaultColor00
static int tolua_VANU_VANU_M_Mesh3D_SetDefaultColor00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"M_Mesh3D",0,&tolua_err) ||
     !tolua_isusertype(tolua_S,2,"rgb_color",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  M_Mesh3D* self = (M_Mesh3D*)  tolua_tousertype(tolua_S,1,0);
  rgb_color* color = ((rgb_color*)  tolua_tousertype(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'SetDefaultColor'", NULL);
#endif
  {
   SetDefaultColor(self,color);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'SetDefaultColor'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: DefaultColor of class  M_Mesh3D */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_M_Mesh3D_DefaultColor00
static int tolua_VANU_VANU_M_Mesh3D_DefaultColor00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"M_Mesh3D",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  M_Mesh3D* self = (M_Mesh3D*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'DefaultColor'", NULL);
#endif
  {
   rgb_color tolua_ret = (rgb_color)  self->DefaultColor();
   {
#ifdef __cplusplus
    void* tolua_obj = Mtolua_new((rgb_color)(tolua_ret));
     tolua_pushusertype(tolua_S,tolua_obj,"rgb_color");
    tolua_register_gc(tolua_S,lua_gettop(tolua_S));
#else
    void* tolua_obj = tolua_copy(tolua_S,(void*)&tolua_ret,sizeof(rgb_color));
     tolua_pushusertype(tolua_S,tolua_obj,"rgb_color");
    tolua_register_gc(tolua_S,lua_gettop(tolua_S));
#endif
   }
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'DefaultColor'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: SetEdgeColor of class  M_Mesh3D */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_M_Mesh3D_SetEdgeColor00
static int tolua_VANU_VANU_M_Mesh3D_SetEdgeColor00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"M_Mesh3D",0,&tolua_err) ||
     !tolua_isusertype(tolua_S,2,"rgb_color",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  M_Mesh3D* self = (M_Mesh3D*)  tolua_tousertype(tolua_S,1,0);
  rgb_color* color = ((rgb_color*)  tolua_tousertype(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'SetEdgeColor'", NULL);
#endif
  {
   SetEdgeColor(self,color);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'SetEdgeColor'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: EdgeColor of class  M_Mesh3D */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_M_Mesh3D_EdgeColor00
static int tolua_VANU_VANU_M_Mesh3D_EdgeColor00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"M_Mesh3D",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  M_Mesh3D* self = (M_Mesh3D*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'EdgeColor'", NULL);
#endif
  {
   rgb_color tolua_ret = (rgb_color)  self->EdgeColor();
   {
#ifdef __cplusplus
    void* tolua_obj = Mtolua_new((rgb_color)(tolua_ret));
     tolua_pushusertype(tolua_S,tolua_obj,"rgb_color");
    tolua_register_gc(tolua_S,lua_gettop(tolua_S));
#else
    void* tolua_obj = tolua_copy(tolua_S,(void*)&tolua_ret,sizeof(rgb_color));
     tolua_pushusertype(tolua_S,tolua_obj,"rgb_color");
    tolua_register_gc(tolua_S,lua_gettop(tolua_S));
#endif
   }
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'EdgeColor'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: SetClockwise of class  M_Mesh3D */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_M_Mesh3D_SetClockwise00
static int tolua_VANU_VANU_M_Mesh3D_SetClockwise00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"M_Mesh3D",0,&tolua_err) ||
     !tolua_isboolean(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  M_Mesh3D* self = (M_Mesh3D*)  tolua_tousertype(tolua_S,1,0);
  bool clockwise = ((bool)  tolua_toboolean(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'SetClockwise'", NULL);
#endif
  {
   self->SetClockwise(clockwise);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'SetClockwise'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: Clockwise of class  M_Mesh3D */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_M_Mesh3D_Clockwise00
static int tolua_VANU_VANU_M_Mesh3D_Clockwise00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"M_Mesh3D",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  M_Mesh3D* self = (M_Mesh3D*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'Clockwise'", NULL);
#endif
  {
   bool tolua_ret = (bool)  self->Clockwise();
   tolua_pushboolean(tolua_S,(bool)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'Clockwise'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: CountPoints of class  M_Mesh3D */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_M_Mesh3D_CountPoints00
static int tolua_VANU_VANU_M_Mesh3D_CountPoints00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"M_Mesh3D",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  M_Mesh3D* self = (M_Mesh3D*)  tolua_tousertype(tolua_S,1,0);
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

/* method: Point of class  M_Mesh3D */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_M_Mesh3D_Point00
static int tolua_VANU_VANU_M_Mesh3D_Point00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"M_Mesh3D",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  M_Mesh3D* self = (M_Mesh3D*)  tolua_tousertype(tolua_S,1,0);
  int i = 0;
  if (!IntArgument(tolua_S,2,0,"M_Mesh3D:Point",&i)) return 0;
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'Point'", NULL);
#endif
  {
   QE_Vector3 tolua_ret = (QE_Vector3)  self->Point(i);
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
 tolua_error(tolua_S,"#ferror in function 'Point'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: AddPoint of class  M_Mesh3D */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_M_Mesh3D_AddPoint00
static int tolua_VANU_VANU_M_Mesh3D_AddPoint00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"M_Mesh3D",0,&tolua_err) ||
     !tolua_isusertype(tolua_S,2,"QE_Vector3",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  M_Mesh3D* self = (M_Mesh3D*)  tolua_tousertype(tolua_S,1,0);
  QE_Vector3* v = ((QE_Vector3*)  tolua_tousertype(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'AddPoint'", NULL);
#endif
  {
   AddPoint(self,v);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'AddPoint'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: RemovePoint of class  M_Mesh3D */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_M_Mesh3D_RemovePoint00
static int tolua_VANU_VANU_M_Mesh3D_RemovePoint00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"M_Mesh3D",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  M_Mesh3D* self = (M_Mesh3D*)  tolua_tousertype(tolua_S,1,0);
  int i = 0;
  if (!IntArgument(tolua_S,2,0,"M_Mesh3D:RemovePoint",&i)) return 0;
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'RemovePoint'", NULL);
#endif
  {
   self->RemovePoint(i);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'RemovePoint'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: SetPoint of class  M_Mesh3D */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_M_Mesh3D_SetPoint00
static int tolua_VANU_VANU_M_Mesh3D_SetPoint00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"M_Mesh3D",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isusertype(tolua_S,3,"QE_Vector3",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,4,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  M_Mesh3D* self = (M_Mesh3D*)  tolua_tousertype(tolua_S,1,0);
  int i = 0;
  if (!IntArgument(tolua_S,2,0,"M_Mesh3D:SetPoint",&i)) return 0;
  QE_Vector3* v = ((QE_Vector3*)  tolua_tousertype(tolua_S,3,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'SetPoint'", NULL);
#endif
  {
   SetPoint(self,i,v);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'SetPoint'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: CountTexturePoints of class  M_Mesh3D */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_M_Mesh3D_CountTexturePoints00
static int tolua_VANU_VANU_M_Mesh3D_CountTexturePoints00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"M_Mesh3D",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  M_Mesh3D* self = (M_Mesh3D*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'CountTexturePoints'", NULL);
#endif
  {
   int tolua_ret = (int)  self->CountTexturePoints();
   tolua_pushnumber(tolua_S,(lua_Number)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'CountTexturePoints'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: TexturePoint of class  M_Mesh3D */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_M_Mesh3D_TexturePoint00
static int tolua_VANU_VANU_M_Mesh3D_TexturePoint00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"M_Mesh3D",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  M_Mesh3D* self = (M_Mesh3D*)  tolua_tousertype(tolua_S,1,0);
  int i = 0;
  if (!IntArgument(tolua_S,2,0,"M_Mesh3D:TexturePoint",&i)) return 0;
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'TexturePoint'", NULL);
#endif
  {
   QE_Vector2 tolua_ret = (QE_Vector2)  self->TexturePoint(i);
   {
#ifdef __cplusplus
    void* tolua_obj = Mtolua_new((QE_Vector2)(tolua_ret));
     tolua_pushusertype(tolua_S,tolua_obj,"QE_Vector2");
    tolua_register_gc(tolua_S,lua_gettop(tolua_S));
#else
    void* tolua_obj = tolua_copy(tolua_S,(void*)&tolua_ret,sizeof(QE_Vector2));
     tolua_pushusertype(tolua_S,tolua_obj,"QE_Vector2");
    tolua_register_gc(tolua_S,lua_gettop(tolua_S));
#endif
   }
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'TexturePoint'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: AddTexturePoint of class  M_Mesh3D */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_M_Mesh3D_AddTexturePoint00
static int tolua_VANU_VANU_M_Mesh3D_AddTexturePoint00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"M_Mesh3D",0,&tolua_err) ||
     !tolua_isusertype(tolua_S,2,"QE_Vector2",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  M_Mesh3D* self = (M_Mesh3D*)  tolua_tousertype(tolua_S,1,0);
  QE_Vector2* v = ((QE_Vector2*)  tolua_tousertype(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'AddTexturePoint'", NULL);
#endif
  {
   AddTexturePoint(self,v);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'AddTexturePoint'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: RemoveTexturePoint of class  M_Mesh3D */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_M_Mesh3D_RemoveTexturePoint00
static int tolua_VANU_VANU_M_Mesh3D_RemoveTexturePoint00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"M_Mesh3D",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  M_Mesh3D* self = (M_Mesh3D*)  tolua_tousertype(tolua_S,1,0);
  int i = 0;
  if (!IntArgument(tolua_S,2,0,"M_Mesh3D:RemoveTexturePoint",&i)) return 0;
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'RemoveTexturePoint'", NULL);
#endif
  {
   self->RemoveTexturePoint(i);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'RemoveTexturePoint'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: CountFaces of class  M_Mesh3D */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_M_Mesh3D_CountFaces00
static int tolua_VANU_VANU_M_Mesh3D_CountFaces00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"M_Mesh3D",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  M_Mesh3D* self = (M_Mesh3D*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'CountFaces'", NULL);
#endif
  {
   int tolua_ret = (int)  self->CountFaces();
   tolua_pushnumber(tolua_S,(lua_Number)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'CountFaces'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: Face of class  M_Mesh3D */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_M_Mesh3D_Face00
static int tolua_VANU_VANU_M_Mesh3D_Face00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"M_Mesh3D",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  M_Mesh3D* self = (M_Mesh3D*)  tolua_tousertype(tolua_S,1,0);
  int i = 0;
  if (!IntArgument(tolua_S,2,0,"M_Mesh3D:Face",&i)) return 0;
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'Face'", NULL);
#endif
  {
   M_Face3D* tolua_ret = (M_Face3D*)  self->Face(i);
    tolua_pushusertype(tolua_S,(void*)tolua_ret,"M_Face3D");
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'Face'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: AddFace of class  M_Mesh3D */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_M_Mesh3D_AddFace00
static int tolua_VANU_VANU_M_Mesh3D_AddFace00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"M_Mesh3D",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnumber(tolua_S,3,0,&tolua_err) ||
     !tolua_isnumber(tolua_S,4,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,5,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  M_Mesh3D* self = (M_Mesh3D*)  tolua_tousertype(tolua_S,1,0);
  int pt1 = 0;
  if (!IntArgument(tolua_S,2,0,"M_Mesh3D:AddFace",&pt1)) return 0;
  int pt2 = 0;
  if (!IntArgument(tolua_S,3,0,"M_Mesh3D:AddFace",&pt2)) return 0;
  int pt3 = 0;
  if (!IntArgument(tolua_S,4,0,"M_Mesh3D:AddFace",&pt3)) return 0;
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'AddFace'", NULL);
#endif
  {
   self->AddFace(pt1,pt2,pt3);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'AddFace'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: AddFace of class  M_Mesh3D */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_M_Mesh3D_AddFace01
static int tolua_VANU_VANU_M_Mesh3D_AddFace01(lua_State* tolua_S)
{
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"M_Mesh3D",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnumber(tolua_S,3,0,&tolua_err) ||
     !tolua_isnumber(tolua_S,4,0,&tolua_err) ||
     !tolua_isnumber(tolua_S,5,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,6,&tolua_err)
 )
  goto tolua_lerror;
 else
 {
  M_Mesh3D* self = (M_Mesh3D*)  tolua_tousertype(tolua_S,1,0);
  int pt1 = 0;
  if (!IntArgument(tolua_S,2,0,"M_Mesh3D:AddFace",&pt1)) return 0;
  int pt2 = 0;
  if (!IntArgument(tolua_S,3,0,"M_Mesh3D:AddFace",&pt2)) return 0;
  int pt3 = 0;
  if (!IntArgument(tolua_S,4,0,"M_Mesh3D:AddFace",&pt3)) return 0;
  int pt4 = 0;
  if (!IntArgument(tolua_S,5,0,"M_Mesh3D:AddFace",&pt4)) return 0;
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'AddFace'", NULL);
#endif
  {
   self->AddFace(pt1,pt2,pt3,pt4);
  }
 }
 return 0;
tolua_lerror:
 return tolua_VANU_VANU_M_Mesh3D_AddFace00(tolua_S);
}
#endif //#ifndef TOLUA_DISABLE

/* method: RemoveFace of class  M_Mesh3D */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_M_Mesh3D_RemoveFace00
static int tolua_VANU_VANU_M_Mesh3D_RemoveFace00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"M_Mesh3D",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  M_Mesh3D* self = (M_Mesh3D*)  tolua_tousertype(tolua_S,1,0);
  int i = 0;
  if (!IntArgument(tolua_S,2,0,"M_Mesh3D:RemoveFace",&i)) return 0;
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'RemoveFace'", NULL);
#endif
  {
   self->RemoveFace(i);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'RemoveFace'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: CountMaterials of class  M_Mesh3D */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_M_Mesh3D_CountMaterials00
static int tolua_VANU_VANU_M_Mesh3D_CountMaterials00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"M_Mesh3D",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  M_Mesh3D* self = (M_Mesh3D*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'CountMaterials'", NULL);
#endif
  {
   int tolua_ret = (int)  self->CountMaterials();
   tolua_pushnumber(tolua_S,(lua_Number)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'CountMaterials'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: Material of class  M_Mesh3D */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_M_Mesh3D_Material00
static int tolua_VANU_VANU_M_Mesh3D_Material00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"M_Mesh3D",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  M_Mesh3D* self = (M_Mesh3D*)  tolua_tousertype(tolua_S,1,0);
  int i = 0;
  if (!IntArgument(tolua_S,2,0,"M_Mesh3D:Material",&i)) return 0;
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'Material'", NULL);
#endif
  {
   M_Material3D* tolua_ret = (M_Material3D*)  self->Material(i);
    tolua_pushusertype(tolua_S,(void*)tolua_ret,"M_Material3D");
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'Material'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: CreateNewMaterial of class  M_Mesh3D */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_M_Mesh3D_CreateNewMaterial00
static int tolua_VANU_VANU_M_Mesh3D_CreateNewMaterial00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"M_Mesh3D",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  M_Mesh3D* self = (M_Mesh3D*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'CreateNewMaterial'", NULL);
#endif
  {
   M_Material3D* tolua_ret = (M_Material3D*)  self->CreateNewMaterial();
    tolua_pushusertype(tolua_S,(void*)tolua_ret,"M_Material3D");
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'CreateNewMaterial'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: AddMaterial of class  M_Mesh3D */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_M_Mesh3D_AddMaterial00
static int tolua_VANU_VANU_M_Mesh3D_AddMaterial00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"M_Mesh3D",0,&tolua_err) ||
     !tolua_isusertype(tolua_S,2,"M_Material3D",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  M_Mesh3D* self = (M_Mesh3D*)  tolua_tousertype(tolua_S,1,0);
  M_Material3D* material = ((M_Material3D*)  tolua_tousertype(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'AddMaterial'", NULL);
#endif
  {
   AddMaterial(self,material);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'AddMaterial'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: RemoveMaterial of class  M_Mesh3D */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_M_Mesh3D_RemoveMaterial00
static int tolua_VANU_VANU_M_Mesh3D_RemoveMaterial00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"M_Mesh3D",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  M_Mesh3D* self = (M_Mesh3D*)  tolua_tousertype(tolua_S,1,0);
  int i = 0;
  if (!IntArgument(tolua_S,2,0,"M_Mesh3D:RemoveMaterial",&i)) return 0;
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'RemoveMaterial'", NULL);
#endif
  {
   self->RemoveMaterial(i);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'RemoveMaterial'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: ScaleToRadius of class  M_Mesh3D */
#ifndef TOLUA_DISABLE_tolua_VANU_VANU_M_Mesh3D_ScaleToRadius00
static int tolua_VANU_VANU_M_Mesh3D_ScaleToRadius00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"M_Mesh3D",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  M_Mesh3D* self = (M_Mesh3D*)  tolua_tousertype(tolua_S,1,0);
  float radius = ((float)  tolua_tonumber(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'ScaleToRadius'", NULL);
#endif
  {
   self->ScaleToRadius(radius);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'ScaleToRadius'.",&tolua_err);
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
  int id = 0;
  if (!IntArgument(tolua_S,1,0,"NewKeyframe",&id)) return 0;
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
  int value = 0;
  if (!FrameArgument(tolua_S,2,0,"ScriptInterface.frame",&value)) return 0;
  self->fFrame = value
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
  int frame = 0;
  if (!FrameArgument(tolua_S,2,0,"ScriptInterface:SetCurFrame",&frame)) return 0;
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
  int id = 0;
  if (!IntArgument(tolua_S,2,0,"ScriptInterface:NewKeyframe",&id)) return 0;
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
  int type = 0;
  if (!IntArgument(tolua_S,2,0,"ScriptInterface:CreateNewLayer",&type)) return 0;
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
  int frame = 0;
  if (!FrameArgument(tolua_S,2,0,"ScriptInterface:AddPointKeyframe",&frame)) return 0;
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
  int frame = 0;
  if (!FrameArgument(tolua_S,3,-1,"ScriptInterface:CreateShape",&frame)) return 0;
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
  int line = 0;
  if (!IntArgument(tolua_S,6,0,"ScriptInterface:InsertText",&line)) return 0;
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
  int value = 0;
  if (!IntArgument(tolua_S,3,0,"ScriptPrefs:SetInt",&value)) return 0;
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
  int def = 0;
  if (!IntArgument(tolua_S,3,0,"ScriptPrefs:GetInt",&def)) return 0;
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
    tolua_function(tolua_S,"ChannelType",tolua_VANU_VANU_AnimChannel_ChannelType00);
    tolua_function(tolua_S,"CountKeys",tolua_VANU_VANU_AnimChannel_CountKeys00);
    tolua_function(tolua_S,"Duration",tolua_VANU_VANU_AnimChannel_Duration00);
    tolua_function(tolua_S,"Clear",tolua_VANU_VANU_AnimChannel_Clear00);
    tolua_function(tolua_S,"StoreValue",tolua_VANU_VANU_AnimChannel_StoreValue00);
    tolua_function(tolua_S,"AddKey",tolua_VANU_VANU_AnimChannel_AddKey00);
    tolua_function(tolua_S,"Reset",tolua_VANU_VANU_AnimChannel_Reset00);
    tolua_function(tolua_S,"HasKey",tolua_VANU_VANU_AnimChannel_HasKey00);
    tolua_function(tolua_S,"GetClosestKeyID",tolua_VANU_VANU_AnimChannel_GetClosestKeyID00);
    tolua_function(tolua_S,"DeleteKey",tolua_VANU_VANU_AnimChannel_DeleteKey00);
    tolua_function(tolua_S,"GetKeyWhen",tolua_VANU_VANU_AnimChannel_GetKeyWhen00);
    tolua_function(tolua_S,"SetKeyWhen",tolua_VANU_VANU_AnimChannel_SetKeyWhen00);
    tolua_function(tolua_S,"SetKeyInterp",tolua_VANU_VANU_AnimChannel_SetKeyInterp00);
    tolua_function(tolua_S,"SetKeyInterpByID",tolua_VANU_VANU_AnimChannel_SetKeyInterpByID00);
   tolua_endmodule(tolua_S);
   tolua_cclass(tolua_S,"AnimVal","AnimVal","AnimChannel",NULL);
   tolua_beginmodule(tolua_S,"AnimVal");
    tolua_function(tolua_S,"SetValue",tolua_VANU_VANU_AnimVal_SetValue00);
    tolua_function(tolua_S,"GetValue",tolua_VANU_VANU_AnimVal_GetValue00);
    tolua_variable(tolua_S,"value",tolua_get_AnimVal_value,tolua_set_AnimVal_value);
   tolua_endmodule(tolua_S);
   tolua_cclass(tolua_S,"AnimVec2","AnimVec2","AnimChannel",NULL);
   tolua_beginmodule(tolua_S,"AnimVec2");
    tolua_function(tolua_S,"SetValue",tolua_VANU_VANU_AnimVec2_SetValue00);
    tolua_function(tolua_S,"GetValue",tolua_VANU_VANU_AnimVec2_GetValue00);
    tolua_variable(tolua_S,"value",tolua_get_AnimVec2_value,tolua_set_AnimVec2_value);
   tolua_endmodule(tolua_S);
   tolua_cclass(tolua_S,"AnimColor","AnimColor","AnimChannel",NULL);
   tolua_beginmodule(tolua_S,"AnimColor");
    tolua_function(tolua_S,"SetValue",tolua_VANU_VANU_AnimColor_SetValue00);
    tolua_function(tolua_S,"SetValue",tolua_VANU_VANU_AnimColor_SetValue01);
    tolua_function(tolua_S,"GetValue",tolua_VANU_VANU_AnimColor_GetValue00);
    tolua_variable(tolua_S,"value",tolua_get_AnimColor_value,tolua_set_AnimColor_value);
   tolua_endmodule(tolua_S);
   tolua_cclass(tolua_S,"AnimBool","AnimBool","AnimChannel",NULL);
   tolua_beginmodule(tolua_S,"AnimBool");
    tolua_function(tolua_S,"SetValue",tolua_VANU_VANU_AnimBool_SetValue00);
    tolua_function(tolua_S,"GetValue",tolua_VANU_VANU_AnimBool_GetValue00);
    tolua_variable(tolua_S,"value",tolua_get_AnimBool_value,tolua_set_AnimBool_value);
   tolua_endmodule(tolua_S);
   tolua_cclass(tolua_S,"AnimString","AnimString","AnimChannel",NULL);
   tolua_beginmodule(tolua_S,"AnimString");
    tolua_function(tolua_S,"SetValue",tolua_VANU_VANU_AnimString_SetValue00);
    tolua_function(tolua_S,"GetValue",tolua_VANU_VANU_AnimString_GetValue00);
    tolua_variable(tolua_S,"value",tolua_get_AnimString_value,tolua_set_AnimString_value);
   tolua_endmodule(tolua_S);
   tolua_cclass(tolua_S,"AnimVec3","AnimVec3","AnimChannel",NULL);
   tolua_beginmodule(tolua_S,"AnimVec3");
    tolua_function(tolua_S,"SetValue",tolua_VANU_VANU_AnimVec3_SetValue00);
    tolua_function(tolua_S,"GetValue",tolua_VANU_VANU_AnimVec3_GetValue00);
    tolua_variable(tolua_S,"value",tolua_get_AnimVec3_value,tolua_set_AnimVec3_value);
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
    tolua_variable(tolua_S,"fTranslation",tolua_get_VanuLayer_fTranslation,tolua_set_VanuLayer_fTranslation);
    tolua_variable(tolua_S,"fScale",tolua_get_VanuLayer_fScale,tolua_set_VanuLayer_fScale);
    tolua_variable(tolua_S,"fRotationX",tolua_get_VanuLayer_fRotationX,tolua_set_VanuLayer_fRotationX);
    tolua_variable(tolua_S,"fRotationY",tolua_get_VanuLayer_fRotationY,tolua_set_VanuLayer_fRotationY);
    tolua_variable(tolua_S,"fRotationZ",tolua_get_VanuLayer_fRotationZ,tolua_set_VanuLayer_fRotationZ);
    tolua_variable(tolua_S,"fFlipH",tolua_get_VanuLayer_fFlipH,tolua_set_VanuLayer_fFlipH);
    tolua_variable(tolua_S,"fFlipV",tolua_get_VanuLayer_fFlipV,tolua_set_VanuLayer_fFlipV);
    tolua_variable(tolua_S,"fShear",tolua_get_VanuLayer_fShear,tolua_set_VanuLayer_fShear);
    tolua_variable(tolua_S,"fVisibility",tolua_get_VanuLayer_fVisibility,tolua_set_VanuLayer_fVisibility);
    tolua_variable(tolua_S,"fBlur",tolua_get_VanuLayer_fBlur,tolua_set_VanuLayer_fBlur);
    tolua_variable(tolua_S,"fAlpha",tolua_get_VanuLayer_fAlpha,tolua_set_VanuLayer_fAlpha);
    tolua_variable(tolua_S,"fLayerShadow",tolua_get_VanuLayer_fLayerShadow,tolua_set_VanuLayer_fLayerShadow);
    tolua_variable(tolua_S,"fShadowAngle",tolua_get_VanuLayer_fShadowAngle,tolua_set_VanuLayer_fShadowAngle);
    tolua_variable(tolua_S,"fShadowOffset",tolua_get_VanuLayer_fShadowOffset,tolua_set_VanuLayer_fShadowOffset);
    tolua_variable(tolua_S,"fShadowBlur",tolua_get_VanuLayer_fShadowBlur,tolua_set_VanuLayer_fShadowBlur);
    tolua_variable(tolua_S,"fShadowExpansion",tolua_get_VanuLayer_fShadowExpansion,tolua_set_VanuLayer_fShadowExpansion);
    tolua_variable(tolua_S,"fShadowColor",tolua_get_VanuLayer_fShadowColor,tolua_set_VanuLayer_fShadowColor);
    tolua_variable(tolua_S,"fLayerShading",tolua_get_VanuLayer_fLayerShading,tolua_set_VanuLayer_fLayerShading);
    tolua_variable(tolua_S,"fShadingAngle",tolua_get_VanuLayer_fShadingAngle,tolua_set_VanuLayer_fShadingAngle);
    tolua_variable(tolua_S,"fShadingOffset",tolua_get_VanuLayer_fShadingOffset,tolua_set_VanuLayer_fShadingOffset);
    tolua_variable(tolua_S,"fShadingBlur",tolua_get_VanuLayer_fShadingBlur,tolua_set_VanuLayer_fShadingBlur);
    tolua_variable(tolua_S,"fShadingContraction",tolua_get_VanuLayer_fShadingContraction,tolua_set_VanuLayer_fShadingContraction);
    tolua_variable(tolua_S,"fShadingColor",tolua_get_VanuLayer_fShadingColor,tolua_set_VanuLayer_fShadingColor);
    tolua_variable(tolua_S,"fMotionBlur",tolua_get_VanuLayer_fMotionBlur,tolua_set_VanuLayer_fMotionBlur);
    tolua_variable(tolua_S,"fMotionBlurFrames",tolua_get_VanuLayer_fMotionBlurFrames,tolua_set_VanuLayer_fMotionBlurFrames);
    tolua_variable(tolua_S,"fMotionBlurSkip",tolua_get_VanuLayer_fMotionBlurSkip,tolua_set_VanuLayer_fMotionBlurSkip);
    tolua_variable(tolua_S,"fMotionBlurAlphaStart",tolua_get_VanuLayer_fMotionBlurAlphaStart,tolua_set_VanuLayer_fMotionBlurAlphaStart);
    tolua_variable(tolua_S,"fMotionBlurAlphaEnd",tolua_get_VanuLayer_fMotionBlurAlphaEnd,tolua_set_VanuLayer_fMotionBlurAlphaEnd);
    tolua_variable(tolua_S,"fMotionBlurRadius",tolua_get_VanuLayer_fMotionBlurRadius,tolua_set_VanuLayer_fMotionBlurRadius);
    tolua_function(tolua_S,"LayerType",tolua_VANU_VANU_VanuLayer_LayerType00);
    tolua_function(tolua_S,"IsGroupType",tolua_VANU_VANU_VanuLayer_IsGroupType00);
    tolua_function(tolua_S,"IsBoneType",tolua_VANU_VANU_VanuLayer_IsBoneType00);
    tolua_function(tolua_S,"Name",tolua_VANU_VANU_VanuLayer_Name00);
    tolua_function(tolua_S,"SetName",tolua_VANU_VANU_VanuLayer_SetName00);
    tolua_function(tolua_S,"ShowConstructionCurves",tolua_VANU_VANU_VanuLayer_ShowConstructionCurves00);
    tolua_function(tolua_S,"UpdateCurFrame",tolua_VANU_VANU_VanuLayer_UpdateCurFrame00);
    tolua_function(tolua_S,"Origin",tolua_VANU_VANU_VanuLayer_Origin00);
    tolua_function(tolua_S,"SetOrigin",tolua_VANU_VANU_VanuLayer_SetOrigin00);
    tolua_function(tolua_S,"Parent",tolua_VANU_VANU_VanuLayer_Parent00);
    tolua_function(tolua_S,"LayerParentBone",tolua_VANU_VANU_VanuLayer_LayerParentBone00);
    tolua_function(tolua_S,"SetLayerParentBone",tolua_VANU_VANU_VanuLayer_SetLayerParentBone00);
    tolua_function(tolua_S,"DeleteParentBone",tolua_VANU_VANU_VanuLayer_DeleteParentBone00);
    tolua_function(tolua_S,"IsRenderOnly",tolua_VANU_VANU_VanuLayer_IsRenderOnly00);
    tolua_function(tolua_S,"SetRenderOnly",tolua_VANU_VANU_VanuLayer_SetRenderOnly00);
    tolua_function(tolua_S,"IsEditOnly",tolua_VANU_VANU_VanuLayer_IsEditOnly00);
    tolua_function(tolua_S,"SetEditOnly",tolua_VANU_VANU_VanuLayer_SetEditOnly00);
    tolua_function(tolua_S,"HasScaleCompensation",tolua_VANU_VANU_VanuLayer_HasScaleCompensation00);
    tolua_function(tolua_S,"SetScaleCompensation",tolua_VANU_VANU_VanuLayer_SetScaleCompensation00);
    tolua_function(tolua_S,"DoesRotateToFollow",tolua_VANU_VANU_VanuLayer_DoesRotateToFollow00);
    tolua_function(tolua_S,"SetRotateToFollow",tolua_VANU_VANU_VanuLayer_SetRotateToFollow00);
    tolua_function(tolua_S,"DoesFaceCamera",tolua_VANU_VANU_VanuLayer_DoesFaceCamera00);
    tolua_function(tolua_S,"SetFaceCamera",tolua_VANU_VANU_VanuLayer_SetFaceCamera00);
    tolua_function(tolua_S,"MaskingMode",tolua_VANU_VANU_VanuLayer_MaskingMode00);
    tolua_function(tolua_S,"SetMaskingMode",tolua_VANU_VANU_VanuLayer_SetMaskingMode00);
    tolua_function(tolua_S,"BlendingMode",tolua_VANU_VANU_VanuLayer_BlendingMode00);
    tolua_function(tolua_S,"SetBlendingMode",tolua_VANU_VANU_VanuLayer_SetBlendingMode00);
    tolua_function(tolua_S,"IsImmuneToCamera",tolua_VANU_VANU_VanuLayer_IsImmuneToCamera00);
    tolua_function(tolua_S,"SetImmuneToCamera",tolua_VANU_VANU_VanuLayer_SetImmuneToCamera00);
    tolua_function(tolua_S,"IsImmuneToDof",tolua_VANU_VANU_VanuLayer_IsImmuneToDof00);
    tolua_function(tolua_S,"SetImmuneToDof",tolua_VANU_VANU_VanuLayer_SetImmuneToDof00);
    tolua_function(tolua_S,"HsvImage",tolua_VANU_VANU_VanuLayer_HsvImage00);
    tolua_function(tolua_S,"SetHsvImage",tolua_VANU_VANU_VanuLayer_SetHsvImage00);
    tolua_function(tolua_S,"GetLayerTransform",tolua_VANU_VANU_VanuLayer_GetLayerTransform00);
    tolua_function(tolua_S,"GetFullTransform",tolua_VANU_VANU_VanuLayer_GetFullTransform00);
    tolua_function(tolua_S,"GetParentTransform",tolua_VANU_VANU_VanuLayer_GetParentTransform00);
    tolua_function(tolua_S,"CurrentAction",tolua_VANU_VANU_VanuLayer_CurrentAction00);
    tolua_function(tolua_S,"ActivateAction",tolua_VANU_VANU_VanuLayer_ActivateAction00);
    tolua_function(tolua_S,"InsertAction",tolua_VANU_VANU_VanuLayer_InsertAction00);
   tolua_endmodule(tolua_S);
   tolua_cclass(tolua_S,"ImageLayer","ImageLayer","VanuLayer",NULL);
   tolua_beginmodule(tolua_S,"ImageLayer");
    tolua_function(tolua_S,"SetSourceImage",tolua_VANU_VANU_ImageLayer_SetSourceImage00);
    tolua_function(tolua_S,"SourceImage",tolua_VANU_VANU_ImageLayer_SourceImage00);
    tolua_function(tolua_S,"PixelWidth",tolua_VANU_VANU_ImageLayer_PixelWidth00);
    tolua_function(tolua_S,"PixelHeight",tolua_VANU_VANU_ImageLayer_PixelHeight00);
   tolua_endmodule(tolua_S);
   tolua_constant(tolua_S,"GROUP_MASK_NONE",GROUP_MASK_NONE);
   tolua_constant(tolua_S,"GROUP_MASK_SHOW_ALL",GROUP_MASK_SHOW_ALL);
   tolua_constant(tolua_S,"GROUP_MASK_HIDE_ALL",GROUP_MASK_HIDE_ALL);
   tolua_cclass(tolua_S,"GroupLayer","GroupLayer","VanuLayer",NULL);
   tolua_beginmodule(tolua_S,"GroupLayer");
    tolua_function(tolua_S,"CountLayers",tolua_VANU_VANU_GroupLayer_CountLayers00);
    tolua_function(tolua_S,"Layer",tolua_VANU_VANU_GroupLayer_Layer00);
    tolua_function(tolua_S,"LayerByDepth",tolua_VANU_VANU_GroupLayer_LayerByDepth00);
    tolua_function(tolua_S,"LayerByName",tolua_VANU_VANU_GroupLayer_LayerByName00);
    tolua_function(tolua_S,"IsExpanded",tolua_VANU_VANU_GroupLayer_IsExpanded00);
    tolua_function(tolua_S,"Expand",tolua_VANU_VANU_GroupLayer_Expand00);
    tolua_function(tolua_S,"GetGroupMask",tolua_VANU_VANU_GroupLayer_GetGroupMask00);
    tolua_function(tolua_S,"SetGroupMask",tolua_VANU_VANU_GroupLayer_SetGroupMask00);
    tolua_function(tolua_S,"FullDepthSort",tolua_VANU_VANU_GroupLayer_FullDepthSort00);
    tolua_function(tolua_S,"DepthSort",tolua_VANU_VANU_GroupLayer_DepthSort00);
   tolua_endmodule(tolua_S);
   tolua_cclass(tolua_S,"SwitchLayer","SwitchLayer","GroupLayer",NULL);
   tolua_beginmodule(tolua_S,"SwitchLayer");
    tolua_function(tolua_S,"GetValue",tolua_VANU_VANU_SwitchLayer_GetValue00);
    tolua_function(tolua_S,"SetValue",tolua_VANU_VANU_SwitchLayer_SetValue00);
    tolua_function(tolua_S,"SwitchValues",tolua_VANU_VANU_SwitchLayer_SwitchValues00);
    tolua_function(tolua_S,"InterpMode",tolua_VANU_VANU_SwitchLayer_InterpMode00);
    tolua_function(tolua_S,"SetInterpMode",tolua_VANU_VANU_SwitchLayer_SetInterpMode00);
    tolua_function(tolua_S,"SetSourceFile",tolua_VANU_VANU_SwitchLayer_SetSourceFile00);
   tolua_endmodule(tolua_S);
   tolua_cclass(tolua_S,"ParticleLayer","ParticleLayer","GroupLayer",NULL);
   tolua_beginmodule(tolua_S,"ParticleLayer");
    tolua_function(tolua_S,"FinalizeSettings",tolua_VANU_VANU_ParticleLayer_FinalizeSettings00);
    tolua_function(tolua_S,"SetRandomSeed",tolua_VANU_VANU_ParticleLayer_SetRandomSeed00);
    tolua_function(tolua_S,"SetNumParticles",tolua_VANU_VANU_ParticleLayer_SetNumParticles00);
    tolua_function(tolua_S,"GetNumParticles",tolua_VANU_VANU_ParticleLayer_GetNumParticles00);
    tolua_function(tolua_S,"SetLifetime",tolua_VANU_VANU_ParticleLayer_SetLifetime00);
    tolua_function(tolua_S,"Lifetime",tolua_VANU_VANU_ParticleLayer_Lifetime00);
    tolua_function(tolua_S,"SetOrientation",tolua_VANU_VANU_ParticleLayer_SetOrientation00);
    tolua_function(tolua_S,"Orientation",tolua_VANU_VANU_ParticleLayer_Orientation00);
    tolua_function(tolua_S,"SetFreeFloating",tolua_VANU_VANU_ParticleLayer_SetFreeFloating00);
    tolua_function(tolua_S,"FreeFloating",tolua_VANU_VANU_ParticleLayer_FreeFloating00);
    tolua_function(tolua_S,"SetEvenlySpaced",tolua_VANU_VANU_ParticleLayer_SetEvenlySpaced00);
    tolua_function(tolua_S,"EvenlySpaced",tolua_VANU_VANU_ParticleLayer_EvenlySpaced00);
    tolua_function(tolua_S,"SetRandomStartTime",tolua_VANU_VANU_ParticleLayer_SetRandomStartTime00);
    tolua_function(tolua_S,"RandomStartTime",tolua_VANU_VANU_ParticleLayer_RandomStartTime00);
    tolua_function(tolua_S,"SetSourceDimensions",tolua_VANU_VANU_ParticleLayer_SetSourceDimensions00);
    tolua_function(tolua_S,"SourceDimensions",tolua_VANU_VANU_ParticleLayer_SourceDimensions00);
    tolua_function(tolua_S,"SetDirection",tolua_VANU_VANU_ParticleLayer_SetDirection00);
    tolua_function(tolua_S,"GetDirection",tolua_VANU_VANU_ParticleLayer_GetDirection00);
    tolua_function(tolua_S,"SetVelocity",tolua_VANU_VANU_ParticleLayer_SetVelocity00);
    tolua_function(tolua_S,"GetVelocity",tolua_VANU_VANU_ParticleLayer_GetVelocity00);
    tolua_function(tolua_S,"SetDamping",tolua_VANU_VANU_ParticleLayer_SetDamping00);
    tolua_function(tolua_S,"Damping",tolua_VANU_VANU_ParticleLayer_Damping00);
    tolua_function(tolua_S,"SetAcceleration",tolua_VANU_VANU_ParticleLayer_SetAcceleration00);
    tolua_function(tolua_S,"GetAcceleration",tolua_VANU_VANU_ParticleLayer_GetAcceleration00);
    tolua_function(tolua_S,"SetFullSpeedStart",tolua_VANU_VANU_ParticleLayer_SetFullSpeedStart00);
    tolua_function(tolua_S,"FullSpeedStart",tolua_VANU_VANU_ParticleLayer_FullSpeedStart00);
    tolua_function(tolua_S,"RunningTrack",tolua_VANU_VANU_ParticleLayer_RunningTrack00);
   tolua_endmodule(tolua_S);
   tolua_cclass(tolua_S,"Mesh3DLayer","Mesh3DLayer","VanuLayer",NULL);
   tolua_beginmodule(tolua_S,"Mesh3DLayer");
    tolua_function(tolua_S,"SetSourceMesh",tolua_VANU_VANU_Mesh3DLayer_SetSourceMesh00);
    tolua_function(tolua_S,"SourceMesh",tolua_VANU_VANU_Mesh3DLayer_SourceMesh00);
    tolua_function(tolua_S,"SetEdgeOffset",tolua_VANU_VANU_Mesh3DLayer_SetEdgeOffset00);
    tolua_function(tolua_S,"EdgeOffset",tolua_VANU_VANU_Mesh3DLayer_EdgeOffset00);
   tolua_endmodule(tolua_S);
   #ifdef __cplusplus
   tolua_cclass(tolua_S,"LayerState","QE_MemoryStream","",tolua_collect_QE_MemoryStream);
   #else
   tolua_cclass(tolua_S,"LayerState","QE_MemoryStream","",NULL);
   #endif
   tolua_beginmodule(tolua_S,"LayerState");
    tolua_function(tolua_S,"new",tolua_VANU_VANU_LayerState_new00);
    tolua_function(tolua_S,"new_local",tolua_VANU_VANU_LayerState_new00_local);
    tolua_function(tolua_S,".call",tolua_VANU_VANU_LayerState_new00_local);
    tolua_function(tolua_S,"delete",tolua_VANU_VANU_LayerState_delete00);
   tolua_endmodule(tolua_S);
   tolua_cclass(tolua_S,"VanuDoc","VanuDoc","",NULL);
   tolua_beginmodule(tolua_S,"VanuDoc");
    tolua_variable(tolua_S,"fCameraTrack",tolua_get_VanuDoc_fCameraTrack,tolua_set_VanuDoc_fCameraTrack);
    tolua_variable(tolua_S,"fCameraZoom",tolua_get_VanuDoc_fCameraZoom,tolua_set_VanuDoc_fCameraZoom);
    tolua_variable(tolua_S,"fCameraRoll",tolua_get_VanuDoc_fCameraRoll,tolua_set_VanuDoc_fCameraRoll);
    tolua_variable(tolua_S,"fCameraPanTilt",tolua_get_VanuDoc_fCameraPanTilt,tolua_set_VanuDoc_fCameraPanTilt);
    tolua_function(tolua_S,"CountLayers",tolua_VANU_VANU_VanuDoc_CountLayers00);
    tolua_function(tolua_S,"Layer",tolua_VANU_VANU_VanuDoc_Layer00);
    tolua_function(tolua_S,"LayerByName",tolua_VANU_VANU_VanuDoc_LayerByName00);
    tolua_function(tolua_S,"Path",tolua_VANU_VANU_VanuDoc_Path00);
    tolua_function(tolua_S,"PrepUndo",tolua_VANU_VANU_VanuDoc_PrepUndo00);
    tolua_function(tolua_S,"WriteLayerState",tolua_VANU_VANU_VanuDoc_WriteLayerState00);
    tolua_function(tolua_S,"PrepUndoFrom",tolua_VANU_VANU_VanuDoc_PrepUndoFrom00);
    tolua_function(tolua_S,"PrepUndoAfterChange",tolua_VANU_VANU_VanuDoc_PrepUndoAfterChange00);
    tolua_function(tolua_S,"SetDirty",tolua_VANU_VANU_VanuDoc_SetDirty00);
    tolua_function(tolua_S,"AnimDuration",tolua_VANU_VANU_VanuDoc_AnimDuration00);
    tolua_function(tolua_S,"Width",tolua_VANU_VANU_VanuDoc_Width00);
    tolua_function(tolua_S,"Height",tolua_VANU_VANU_VanuDoc_Height00);
    tolua_function(tolua_S,"SetShape",tolua_VANU_VANU_VanuDoc_SetShape00);
    tolua_function(tolua_S,"AspectRatio",tolua_VANU_VANU_VanuDoc_AspectRatio00);
    tolua_function(tolua_S,"StartFrame",tolua_VANU_VANU_VanuDoc_StartFrame00);
    tolua_function(tolua_S,"SetStartFrame",tolua_VANU_VANU_VanuDoc_SetStartFrame00);
    tolua_function(tolua_S,"EndFrame",tolua_VANU_VANU_VanuDoc_EndFrame00);
    tolua_function(tolua_S,"SetEndFrame",tolua_VANU_VANU_VanuDoc_SetEndFrame00);
    tolua_function(tolua_S,"Fps",tolua_VANU_VANU_VanuDoc_Fps00);
    tolua_function(tolua_S,"IsOutsideViewEnabled",tolua_VANU_VANU_VanuDoc_IsOutsideViewEnabled00);
    tolua_function(tolua_S,"GetOutsideViewMatrix",tolua_VANU_VANU_VanuDoc_GetOutsideViewMatrix00);
    tolua_function(tolua_S,"Soundtrack",tolua_VANU_VANU_VanuDoc_Soundtrack00);
    tolua_function(tolua_S,"DepthSort",tolua_VANU_VANU_VanuDoc_DepthSort00);
   tolua_endmodule(tolua_S);
   tolua_constant(tolua_S,"SMOOTH",SMOOTH);
   tolua_constant(tolua_S,"PEAKED",PEAKED);
   tolua_cclass(tolua_S,"M_Point","M_Point","",NULL);
   tolua_beginmodule(tolua_S,"M_Point");
    tolua_variable(tolua_S,"fSelected",tolua_get_M_Point_fSelected,tolua_set_M_Point_fSelected);
    tolua_variable(tolua_S,"fPrevSelected",tolua_get_M_Point_fPrevSelected,tolua_set_M_Point_fPrevSelected);
    tolua_variable(tolua_S,"fPos",tolua_get_M_Point_fPos,tolua_set_M_Point_fPos);
    tolua_variable(tolua_S,"fTempPos",tolua_get_M_Point_fTempPos,tolua_set_M_Point_fTempPos);
    tolua_variable(tolua_S,"fAnimPos",tolua_get_M_Point_fAnimPos,tolua_set_M_Point_fAnimPos);
    tolua_variable(tolua_S,"fWidth",tolua_get_M_Point_fWidth,tolua_set_M_Point_fWidth);
    tolua_variable(tolua_S,"fTempWidth",tolua_get_M_Point_fTempWidth,tolua_set_M_Point_fTempWidth);
    tolua_variable(tolua_S,"fParent",tolua_get_M_Point_fParent,tolua_set_M_Point_fParent);
    tolua_function(tolua_S,"CountCurves",tolua_VANU_VANU_M_Point_CountCurves00);
    tolua_function(tolua_S,"Curve",tolua_VANU_VANU_M_Point_Curve00);
    tolua_function(tolua_S,"SetPos",tolua_VANU_VANU_M_Point_SetPos00);
    tolua_function(tolua_S,"SetCurvature",tolua_VANU_VANU_M_Point_SetCurvature00);
    tolua_function(tolua_S,"IsEndpoint",tolua_VANU_VANU_M_Point_IsEndpoint00);
    tolua_function(tolua_S,"GetEndpointEdge",tolua_VANU_VANU_M_Point_GetEndpointEdge00);
   tolua_endmodule(tolua_S);
   tolua_cclass(tolua_S,"M_Curve","M_Curve","",NULL);
   tolua_beginmodule(tolua_S,"M_Curve");
    tolua_variable(tolua_S,"fClosed",tolua_get_M_Curve_fClosed,tolua_set_M_Curve_fClosed);
    tolua_function(tolua_S,"CountPoints",tolua_VANU_VANU_M_Curve_CountPoints00);
    tolua_function(tolua_S,"Point",tolua_VANU_VANU_M_Curve_Point00);
    tolua_function(tolua_S,"CountSegments",tolua_VANU_VANU_M_Curve_CountSegments00);
    tolua_function(tolua_S,"IsSegmentSelected",tolua_VANU_VANU_M_Curve_IsSegmentSelected00);
    tolua_function(tolua_S,"IsPointOnSegment",tolua_VANU_VANU_M_Curve_IsPointOnSegment00);
    tolua_function(tolua_S,"IsSegmentOn",tolua_VANU_VANU_M_Curve_IsSegmentOn00);
    tolua_function(tolua_S,"SetSegmentOn",tolua_VANU_VANU_M_Curve_SetSegmentOn00);
    tolua_function(tolua_S,"GetCurvature",tolua_VANU_VANU_M_Curve_GetCurvature00);
    tolua_function(tolua_S,"SetCurvature",tolua_VANU_VANU_M_Curve_SetCurvature00);
    tolua_function(tolua_S,"PointOnSegment",tolua_VANU_VANU_M_Curve_PointOnSegment00);
   tolua_endmodule(tolua_S);
   tolua_cclass(tolua_S,"M_Style","M_Style","",NULL);
   tolua_beginmodule(tolua_S,"M_Style");
    tolua_variable(tolua_S,"fName",tolua_get_M_Style_fName,tolua_set_M_Style_fName);
    tolua_variable(tolua_S,"fDefineFillCol",tolua_get_M_Style_fDefineFillCol,tolua_set_M_Style_fDefineFillCol);
    tolua_variable(tolua_S,"fFillCol",tolua_get_M_Style_fFillCol,tolua_set_M_Style_fFillCol);
    tolua_variable(tolua_S,"fDefineLineWidth",tolua_get_M_Style_fDefineLineWidth,tolua_set_M_Style_fDefineLineWidth);
    tolua_variable(tolua_S,"fLineWidth",tolua_get_M_Style_fLineWidth,tolua_set_M_Style_fLineWidth);
    tolua_variable(tolua_S,"fDefineLineCol",tolua_get_M_Style_fDefineLineCol,tolua_set_M_Style_fDefineLineCol);
    tolua_variable(tolua_S,"fLineCol",tolua_get_M_Style_fLineCol,tolua_set_M_Style_fLineCol);
    tolua_function(tolua_S,"SetSoftEdge",tolua_VANU_VANU_M_Style_SetSoftEdge00);
    tolua_function(tolua_S,"SetShading",tolua_VANU_VANU_M_Style_SetShading00);
   tolua_endmodule(tolua_S);
   tolua_cclass(tolua_S,"M_Shape","M_Shape","",NULL);
   tolua_beginmodule(tolua_S,"M_Shape");
    tolua_variable(tolua_S,"fSelected",tolua_get_M_Shape_fSelected,tolua_set_M_Shape_fSelected);
    tolua_variable(tolua_S,"fName",tolua_get_M_Shape_fName,tolua_set_M_Shape_fName);
    tolua_variable(tolua_S,"fHasFill",tolua_get_M_Shape_fHasFill,tolua_set_M_Shape_fHasFill);
    tolua_variable(tolua_S,"fHasOutline",tolua_get_M_Shape_fHasOutline,tolua_set_M_Shape_fHasOutline);
    tolua_variable(tolua_S,"fFillAllowed",tolua_get_M_Shape_fFillAllowed,tolua_set_M_Shape_fFillAllowed);
    tolua_variable(tolua_S,"fMyStyle",tolua_get_M_Shape_fMyStyle,tolua_set_M_Shape_fMyStyle);
    tolua_function(tolua_S,"CountEdges",tolua_VANU_VANU_M_Shape_CountEdges00);
    tolua_function(tolua_S,"GetEdge",tolua_VANU_VANU_M_Shape_GetEdge00);
    tolua_function(tolua_S,"CopyStyleProperties",tolua_VANU_VANU_M_Shape_CopyStyleProperties00);
    tolua_function(tolua_S,"RemoveStyles",tolua_VANU_VANU_M_Shape_RemoveStyles00);
   tolua_endmodule(tolua_S);
   tolua_cclass(tolua_S,"M_PointGroup","M_PointGroup","",NULL);
   tolua_beginmodule(tolua_S,"M_PointGroup");
    tolua_function(tolua_S,"Name",tolua_VANU_VANU_M_PointGroup_Name00);
    tolua_function(tolua_S,"CountPoints",tolua_VANU_VANU_M_PointGroup_CountPoints00);
    tolua_function(tolua_S,"Point",tolua_VANU_VANU_M_PointGroup_Point00);
   tolua_endmodule(tolua_S);
   tolua_cclass(tolua_S,"M_Mesh","M_Mesh","",NULL);
   tolua_beginmodule(tolua_S,"M_Mesh");
    tolua_function(tolua_S,"Clear",tolua_VANU_VANU_M_Mesh_Clear00);
    tolua_function(tolua_S,"CountPoints",tolua_VANU_VANU_M_Mesh_CountPoints00);
    tolua_function(tolua_S,"CountCurves",tolua_VANU_VANU_M_Mesh_CountCurves00);
    tolua_function(tolua_S,"CountShapes",tolua_VANU_VANU_M_Mesh_CountShapes00);
    tolua_function(tolua_S,"CountGroups",tolua_VANU_VANU_M_Mesh_CountGroups00);
    tolua_function(tolua_S,"Point",tolua_VANU_VANU_M_Mesh_Point00);
    tolua_function(tolua_S,"Curve",tolua_VANU_VANU_M_Mesh_Curve00);
    tolua_function(tolua_S,"Shape",tolua_VANU_VANU_M_Mesh_Shape00);
    tolua_function(tolua_S,"Group",tolua_VANU_VANU_M_Mesh_Group00);
    tolua_function(tolua_S,"AddPoint",tolua_VANU_VANU_M_Mesh_AddPoint00);
    tolua_function(tolua_S,"AddPoint",tolua_VANU_VANU_M_Mesh_AddPoint01);
    tolua_function(tolua_S,"AddLonePoint",tolua_VANU_VANU_M_Mesh_AddLonePoint00);
    tolua_function(tolua_S,"AppendPoint",tolua_VANU_VANU_M_Mesh_AppendPoint00);
    tolua_function(tolua_S,"DeletePoint",tolua_VANU_VANU_M_Mesh_DeletePoint00);
    tolua_function(tolua_S,"DeleteSelectedPoints",tolua_VANU_VANU_M_Mesh_DeleteSelectedPoints00);
    tolua_function(tolua_S,"WeldPoints",tolua_VANU_VANU_M_Mesh_WeldPoints00);
    tolua_function(tolua_S,"ArePointsAdjacent",tolua_VANU_VANU_M_Mesh_ArePointsAdjacent00);
    tolua_function(tolua_S,"ClosestPoint",tolua_VANU_VANU_M_Mesh_ClosestPoint00);
    tolua_function(tolua_S,"SelectedCenter",tolua_VANU_VANU_M_Mesh_SelectedCenter00);
    tolua_function(tolua_S,"SelectedBounds",tolua_VANU_VANU_M_Mesh_SelectedBounds00);
    tolua_function(tolua_S,"PrepMovePoints",tolua_VANU_VANU_M_Mesh_PrepMovePoints00);
    tolua_function(tolua_S,"TranslatePoints",tolua_VANU_VANU_M_Mesh_TranslatePoints00);
    tolua_function(tolua_S,"ScalePoints",tolua_VANU_VANU_M_Mesh_ScalePoints00);
    tolua_function(tolua_S,"RotatePoints",tolua_VANU_VANU_M_Mesh_RotatePoints00);
    tolua_function(tolua_S,"SelectNone",tolua_VANU_VANU_M_Mesh_SelectNone00);
    tolua_function(tolua_S,"SelectAll",tolua_VANU_VANU_M_Mesh_SelectAll00);
    tolua_function(tolua_S,"SelectInverse",tolua_VANU_VANU_M_Mesh_SelectInverse00);
    tolua_function(tolua_S,"SelectConnected",tolua_VANU_VANU_M_Mesh_SelectConnected00);
    tolua_function(tolua_S,"StartBoxSelection",tolua_VANU_VANU_M_Mesh_StartBoxSelection00);
    tolua_function(tolua_S,"SelectBox",tolua_VANU_VANU_M_Mesh_SelectBox00);
    tolua_function(tolua_S,"DeleteEdge",tolua_VANU_VANU_M_Mesh_DeleteEdge00);
    tolua_function(tolua_S,"DeleteShape",tolua_VANU_VANU_M_Mesh_DeleteShape00);
    tolua_function(tolua_S,"LowerShape",tolua_VANU_VANU_M_Mesh_LowerShape00);
    tolua_function(tolua_S,"RaiseShape",tolua_VANU_VANU_M_Mesh_RaiseShape00);
    tolua_function(tolua_S,"AddGroup",tolua_VANU_VANU_M_Mesh_AddGroup00);
    tolua_function(tolua_S,"SelectGroup",tolua_VANU_VANU_M_Mesh_SelectGroup00);
    tolua_function(tolua_S,"DeleteGroup",tolua_VANU_VANU_M_Mesh_DeleteGroup00);
   tolua_endmodule(tolua_S);
   tolua_constant(tolua_S,"FLEXI_BINDING",FLEXI_BINDING);
   tolua_constant(tolua_S,"REGION_BINDING",REGION_BINDING);
   tolua_cclass(tolua_S,"M_Bone","M_Bone","",NULL);
   tolua_beginmodule(tolua_S,"M_Bone");
    tolua_variable(tolua_S,"fSelected",tolua_get_M_Bone_fSelected,tolua_set_M_Bone_fSelected);
    tolua_variable(tolua_S,"fName",tolua_get_M_Bone_fName,tolua_set_M_Bone_fName);
    tolua_variable(tolua_S,"fParent",tolua_get_M_Bone_fParent,tolua_set_M_Bone_fParent);
    tolua_variable(tolua_S,"fAngleControlParent",tolua_get_M_Bone_fAngleControlParent,tolua_set_M_Bone_fAngleControlParent);
    tolua_variable(tolua_S,"fAngleControlScale",tolua_get_M_Bone_fAngleControlScale,tolua_set_M_Bone_fAngleControlScale);
    tolua_variable(tolua_S,"fPosControlParent",tolua_get_M_Bone_fPosControlParent,tolua_set_M_Bone_fPosControlParent);
    tolua_variable(tolua_S,"fPosControlScale",tolua_get_M_Bone_fPosControlScale,tolua_set_M_Bone_fPosControlScale);
    tolua_variable(tolua_S,"fScaleControlParent",tolua_get_M_Bone_fScaleControlParent,tolua_set_M_Bone_fScaleControlParent);
    tolua_variable(tolua_S,"fScaleControlScale",tolua_get_M_Bone_fScaleControlScale,tolua_set_M_Bone_fScaleControlScale);
    tolua_variable(tolua_S,"fLength",tolua_get_M_Bone_fLength,tolua_set_M_Bone_fLength);
    tolua_variable(tolua_S,"fStrength",tolua_get_M_Bone_fStrength,tolua_set_M_Bone_fStrength);
    tolua_variable(tolua_S,"fOffset",tolua_get_M_Bone_fOffset,tolua_set_M_Bone_fOffset);
    tolua_variable(tolua_S,"fAnimPos",tolua_get_M_Bone_fAnimPos,tolua_set_M_Bone_fAnimPos);
    tolua_variable(tolua_S,"fAnimAngle",tolua_get_M_Bone_fAnimAngle,tolua_set_M_Bone_fAnimAngle);
    tolua_variable(tolua_S,"fAnimScale",tolua_get_M_Bone_fAnimScale,tolua_set_M_Bone_fAnimScale);
    tolua_variable(tolua_S,"fConstraints",tolua_get_M_Bone_fConstraints,tolua_set_M_Bone_fConstraints);
    tolua_variable(tolua_S,"fMinConstraint",tolua_get_M_Bone_fMinConstraint,tolua_set_M_Bone_fMinConstraint);
    tolua_variable(tolua_S,"fMaxConstraint",tolua_get_M_Bone_fMaxConstraint,tolua_set_M_Bone_fMaxConstraint);
    tolua_variable(tolua_S,"fPos",tolua_get_M_Bone_fPos,tolua_set_M_Bone_fPos);
    tolua_variable(tolua_S,"fAngle",tolua_get_M_Bone_fAngle,tolua_set_M_Bone_fAngle);
    tolua_variable(tolua_S,"fScale",tolua_get_M_Bone_fScale,tolua_set_M_Bone_fScale);
    tolua_variable(tolua_S,"fTempPos",tolua_get_M_Bone_fTempPos,tolua_set_M_Bone_fTempPos);
    tolua_variable(tolua_S,"fTempLength",tolua_get_M_Bone_fTempLength,tolua_set_M_Bone_fTempLength);
    tolua_variable(tolua_S,"fTempAngle",tolua_get_M_Bone_fTempAngle,tolua_set_M_Bone_fTempAngle);
    tolua_variable(tolua_S,"fTempScale",tolua_get_M_Bone_fTempScale,tolua_set_M_Bone_fTempScale);
    tolua_variable(tolua_S,"fIKLock",tolua_get_M_Bone_fIKLock,tolua_set_M_Bone_fIKLock);
    tolua_variable(tolua_S,"fIKParentTarget",tolua_get_M_Bone_fIKParentTarget,tolua_set_M_Bone_fIKParentTarget);
    tolua_variable(tolua_S,"fIKGlobalAngle",tolua_get_M_Bone_fIKGlobalAngle,tolua_set_M_Bone_fIKGlobalAngle);
    tolua_variable(tolua_S,"fBoneDynamics",tolua_get_M_Bone_fBoneDynamics,tolua_set_M_Bone_fBoneDynamics);
    tolua_variable(tolua_S,"fTorqueForce",tolua_get_M_Bone_fTorqueForce,tolua_set_M_Bone_fTorqueForce);
    tolua_variable(tolua_S,"fSpringForce",tolua_get_M_Bone_fSpringForce,tolua_set_M_Bone_fSpringForce);
    tolua_variable(tolua_S,"fDampingForce",tolua_get_M_Bone_fDampingForce,tolua_set_M_Bone_fDampingForce);
    tolua_variable(tolua_S,"fRestMatrix",tolua_get_M_Bone_fRestMatrix,tolua_set_M_Bone_fRestMatrix);
    tolua_variable(tolua_S,"fMovedMatrix",tolua_get_M_Bone_fMovedMatrix,tolua_set_M_Bone_fMovedMatrix);
    tolua_variable(tolua_S,"fPtMatrix",tolua_get_M_Bone_fPtMatrix,tolua_set_M_Bone_fPtMatrix);
    tolua_function(tolua_S,"Name",tolua_VANU_VANU_M_Bone_Name00);
    tolua_function(tolua_S,"SetName",tolua_VANU_VANU_M_Bone_SetName00);
   tolua_endmodule(tolua_S);
   tolua_cclass(tolua_S,"M_Skeleton","M_Skeleton","",NULL);
   tolua_beginmodule(tolua_S,"M_Skeleton");
    tolua_variable(tolua_S,"fBindingMode",tolua_get_M_Skeleton_fBindingMode,tolua_set_M_Skeleton_fBindingMode);
    tolua_function(tolua_S,"CountBones",tolua_VANU_VANU_M_Skeleton_CountBones00);
    tolua_function(tolua_S,"Bone",tolua_VANU_VANU_M_Skeleton_Bone00);
    tolua_function(tolua_S,"BoneID",tolua_VANU_VANU_M_Skeleton_BoneID00);
    tolua_function(tolua_S,"SelectedBoneID",tolua_VANU_VANU_M_Skeleton_SelectedBoneID00);
    tolua_function(tolua_S,"SelectNone",tolua_VANU_VANU_M_Skeleton_SelectNone00);
    tolua_function(tolua_S,"SelectAll",tolua_VANU_VANU_M_Skeleton_SelectAll00);
    tolua_function(tolua_S,"SelectInverse",tolua_VANU_VANU_M_Skeleton_SelectInverse00);
    tolua_function(tolua_S,"SelectConnected",tolua_VANU_VANU_M_Skeleton_SelectConnected00);
    tolua_function(tolua_S,"UpdateBoneMatrix",tolua_VANU_VANU_M_Skeleton_UpdateBoneMatrix00);
    tolua_function(tolua_S,"AddBone",tolua_VANU_VANU_M_Skeleton_AddBone00);
    tolua_function(tolua_S,"DeleteBone",tolua_VANU_VANU_M_Skeleton_DeleteBone00);
    tolua_function(tolua_S,"CountBoneChildren",tolua_VANU_VANU_M_Skeleton_CountBoneChildren00);
    tolua_function(tolua_S,"GetFirstChildBone",tolua_VANU_VANU_M_Skeleton_GetFirstChildBone00);
    tolua_function(tolua_S,"IsBoneChild",tolua_VANU_VANU_M_Skeleton_IsBoneChild00);
    tolua_function(tolua_S,"IsBoneParent",tolua_VANU_VANU_M_Skeleton_IsBoneParent00);
    tolua_function(tolua_S,"NearestBone",tolua_VANU_VANU_M_Skeleton_NearestBone00);
    tolua_function(tolua_S,"LockBone",tolua_VANU_VANU_M_Skeleton_LockBone00);
    tolua_function(tolua_S,"UnlockBone",tolua_VANU_VANU_M_Skeleton_UnlockBone00);
    tolua_function(tolua_S,"IKAngleSolver",tolua_VANU_VANU_M_Skeleton_IKAngleSolver00);
   tolua_endmodule(tolua_S);
   tolua_cclass(tolua_S,"M_Face3D","M_Face3D","",NULL);
   tolua_beginmodule(tolua_S,"M_Face3D");
    tolua_variable(tolua_S,"numP",tolua_get_M_Face3D_numP,tolua_set_M_Face3D_numP);
    tolua_variable(tolua_S,"p1",tolua_get_M_Face3D_p1,tolua_set_M_Face3D_p1);
    tolua_variable(tolua_S,"p2",tolua_get_M_Face3D_p2,tolua_set_M_Face3D_p2);
    tolua_variable(tolua_S,"p3",tolua_get_M_Face3D_p3,tolua_set_M_Face3D_p3);
    tolua_variable(tolua_S,"p4",tolua_get_M_Face3D_p4,tolua_set_M_Face3D_p4);
    tolua_variable(tolua_S,"matID",tolua_get_M_Face3D_matID,tolua_set_M_Face3D_matID);
   tolua_endmodule(tolua_S);
   tolua_cclass(tolua_S,"M_Material3D","M_Material3D","",NULL);
   tolua_beginmodule(tolua_S,"M_Material3D");
    tolua_variable(tolua_S,"color",tolua_get_M_Material3D_color,tolua_set_M_Material3D_color);
   tolua_endmodule(tolua_S);
   tolua_cclass(tolua_S,"M_Mesh3D","M_Mesh3D","",NULL);
   tolua_beginmodule(tolua_S,"M_Mesh3D");
    tolua_function(tolua_S,"Clear",tolua_VANU_VANU_M_Mesh3D_Clear00);
    tolua_function(tolua_S,"SetDefaultColor",tolua_VANU_VANU_M_Mesh3D_SetDefaultColor00);
    tolua_function(tolua_S,"DefaultColor",tolua_VANU_VANU_M_Mesh3D_DefaultColor00);
    tolua_function(tolua_S,"SetEdgeColor",tolua_VANU_VANU_M_Mesh3D_SetEdgeColor00);
    tolua_function(tolua_S,"EdgeColor",tolua_VANU_VANU_M_Mesh3D_EdgeColor00);
    tolua_function(tolua_S,"SetClockwise",tolua_VANU_VANU_M_Mesh3D_SetClockwise00);
    tolua_function(tolua_S,"Clockwise",tolua_VANU_VANU_M_Mesh3D_Clockwise00);
    tolua_function(tolua_S,"CountPoints",tolua_VANU_VANU_M_Mesh3D_CountPoints00);
    tolua_function(tolua_S,"Point",tolua_VANU_VANU_M_Mesh3D_Point00);
    tolua_function(tolua_S,"AddPoint",tolua_VANU_VANU_M_Mesh3D_AddPoint00);
    tolua_function(tolua_S,"RemovePoint",tolua_VANU_VANU_M_Mesh3D_RemovePoint00);
    tolua_function(tolua_S,"SetPoint",tolua_VANU_VANU_M_Mesh3D_SetPoint00);
    tolua_function(tolua_S,"CountTexturePoints",tolua_VANU_VANU_M_Mesh3D_CountTexturePoints00);
    tolua_function(tolua_S,"TexturePoint",tolua_VANU_VANU_M_Mesh3D_TexturePoint00);
    tolua_function(tolua_S,"AddTexturePoint",tolua_VANU_VANU_M_Mesh3D_AddTexturePoint00);
    tolua_function(tolua_S,"RemoveTexturePoint",tolua_VANU_VANU_M_Mesh3D_RemoveTexturePoint00);
    tolua_function(tolua_S,"CountFaces",tolua_VANU_VANU_M_Mesh3D_CountFaces00);
    tolua_function(tolua_S,"Face",tolua_VANU_VANU_M_Mesh3D_Face00);
    tolua_function(tolua_S,"AddFace",tolua_VANU_VANU_M_Mesh3D_AddFace00);
    tolua_function(tolua_S,"AddFace",tolua_VANU_VANU_M_Mesh3D_AddFace01);
    tolua_function(tolua_S,"RemoveFace",tolua_VANU_VANU_M_Mesh3D_RemoveFace00);
    tolua_function(tolua_S,"CountMaterials",tolua_VANU_VANU_M_Mesh3D_CountMaterials00);
    tolua_function(tolua_S,"Material",tolua_VANU_VANU_M_Mesh3D_Material00);
    tolua_function(tolua_S,"CreateNewMaterial",tolua_VANU_VANU_M_Mesh3D_CreateNewMaterial00);
    tolua_function(tolua_S,"AddMaterial",tolua_VANU_VANU_M_Mesh3D_AddMaterial00);
    tolua_function(tolua_S,"RemoveMaterial",tolua_VANU_VANU_M_Mesh3D_RemoveMaterial00);
    tolua_function(tolua_S,"ScaleToRadius",tolua_VANU_VANU_M_Mesh3D_ScaleToRadius00);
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

