/*
** Lua binding: QE_GUI
** Generated automatically by tolua++-1.0.93 from qe_gui.pkg; run tools/gen-bindings.
*/

#ifndef __cplusplus
#include "stdlib.h"
#endif
#include "string.h"

#include "tolua++.h"

/* Exported function */
TOLUA_API int  tolua_QE_GUI_open (lua_State* tolua_S);

#include "core/qe_graphics.h"
#include "core/qe_message.h"
#include "gui/qe_alert.h"
#include "gui/qe_keys.h"
#include "gui/qe_layoutview.h"
#include "gui/qe_menu.h"
#include "gui/widgets/qe_anglewidget.h"
#include "gui/widgets/qe_button.h"
#include "gui/widgets/qe_checkbox.h"
#include "gui/widgets/qe_colorswatch.h"
#include "gui/widgets/qe_divider.h"
#include "gui/widgets/qe_dynamictext.h"
#include "gui/widgets/qe_popupdialog.h"
#include "gui/widgets/qe_popupmenu.h"
#include "gui/widgets/qe_radiobutton.h"
#include "gui/widgets/qe_statictext.h"
#include "gui/widgets/qe_textcontrol.h"
#include "gui/widgets/qe_textlist.h"
#include "scripting/bindings/binding_support.h"
#include "scripting/bindings/qe_gui_functions.h"
#include "scripting/qe_simpledialog.h"

/* function to release collected object via destructor */
#ifdef __cplusplus

static int tolua_collect_rgb_color (lua_State* tolua_S)
{
 rgb_color* self = (rgb_color*) tolua_tousertype(tolua_S,1,0);
	Mtolua_delete(self);
	return 0;
}

static int tolua_collect_QE_Matrix (lua_State* tolua_S)
{
 QE_Matrix* self = (QE_Matrix*) tolua_tousertype(tolua_S,1,0);
	Mtolua_delete(self);
	return 0;
}

static int tolua_collect_QE_SimpleDialog (lua_State* tolua_S)
{
 // Runs when Lua collects a dialog that was marked with tolua_register_gc; the open function hands
 // this collector to tolua_cclass. Slot 1 holds the boxed pointer, and the delete fits only
 // objects made with Mtolua_new, as new_local makes them.
 QE_SimpleDialog* self = (QE_SimpleDialog*) tolua_tousertype(tolua_S,1,0);
	Mtolua_delete(self);
	return 0;
}
#endif


/* function to register type */
static void tolua_reg_types (lua_State* tolua_S)
{
 // Creates a metatable for each type name that the checks and pushes below use. Names are matched
 // as plain strings, so a misspelt one compiles and then fails at run time in tolua_isusertype.
 // The order of these lines is free, but they have to run before tolua_cclass links classes to
 // their bases.
 tolua_usertype(tolua_S,"QE_Rect");
 tolua_usertype(tolua_S,"QE_Point");
 tolua_usertype(tolua_S,"QE_Graphics");
 tolua_usertype(tolua_S,"QE_ColorSwatch");
 tolua_usertype(tolua_S,"QE_TextControl");
 tolua_usertype(tolua_S,"QE_RadioButton");
 tolua_usertype(tolua_S,"QE_Divider");
 tolua_usertype(tolua_S,"QE_TextList");
 tolua_usertype(tolua_S,"QE_AngleWidget");
 tolua_usertype(tolua_S,"QE_LayoutView");
 tolua_usertype(tolua_S,"QE_SimpleDialog");
 // Like QE_Point, QE_Rect, QE_Matrix and the two vector types, rgb_color gets no tolua_cclass call
 // in the open function below. Registering its name is what lets the argument checks recognise
 // such objects and lets tolua_pushusertype box them.
 tolua_usertype(tolua_S,"rgb_color");
 tolua_usertype(tolua_S,"QE_Message");
 // Needed as a base name: QE_SimpleDialog is declared as derived from QE_Dialog, and SetDialog
 // checks its argument against this name. QE_Layer plays the same part for QE_Menu.
 tolua_usertype(tolua_S,"QE_Dialog");
 tolua_usertype(tolua_S,"QE_Layer");
 tolua_usertype(tolua_S,"QE_PopupDialog");
 tolua_usertype(tolua_S,"QE_PopupMenu");
 tolua_usertype(tolua_S,"QE_Vector3");
 tolua_usertype(tolua_S,"QE_Menu");
 tolua_usertype(tolua_S,"QE_View");
 tolua_usertype(tolua_S,"QE_StaticText");
 tolua_usertype(tolua_S,"QE_Button");
 tolua_usertype(tolua_S,"QE_DynamicText");
 tolua_usertype(tolua_S,"QE_Matrix");
 tolua_usertype(tolua_S,"QE_CheckBox");
 tolua_usertype(tolua_S,"QE_BaseWidget");
 tolua_usertype(tolua_S,"QE_Vector2");
}

/* function: ScriptOpenFile */
#ifndef TOLUA_DISABLE_tolua_QE_GUI_QE_GUI_OpenFile00
static int tolua_QE_GUI_QE_GUI_OpenFile00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 // Argument checks exist only while TOLUA_RELEASE is undefined. With it defined, the test, the
 // goto and the error label vanish together and the braced block below runs unconditionally, so
 // the script itself has to pass the right count and types.
 tolua_Error tolua_err;
 // The tests run left to right and stop at the first failure, which leaves the slot number and the
 // expected type in tolua_err. The last test demands that slot 2 is empty, so OpenFile("a", "b")
 // is refused with argument 2 named as the culprit.
 if (
     !tolua_isstring(tolua_S,1,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  // tolua accepts nil where a string is expected, so a nil title passes the check above and
  // becomes a null pointer here. A number passes too, since Lua converts it: OpenFile(5) gives the
  // title "5".
  const char* title = ((const char*)  tolua_tostring(tolua_S,1,0));
  {
   const char* tolua_ret = (const char*)  ScriptOpenFile(title);
   // Lua makes its own copy of the text, so the buffer behind tolua_ret needs to stay valid only
   // until this call returns. A null pointer is pushed as nil, which a script can test with a
   // plain if.
   tolua_pushstring(tolua_S,(const char*)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 // Raises a Lua error and does not come back, so the return below is there for the compiler. The
 // leading "#f" is not printed: it tells tolua_error to append the argument number, the type it
 // found and the type it expected, taken from tolua_err.
 tolua_error(tolua_S,"#ferror in function 'OpenFile'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* function: ScriptSaveFile */
#ifndef TOLUA_DISABLE_tolua_QE_GUI_QE_GUI_SaveFile00
static int tolua_QE_GUI_QE_GUI_SaveFile00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 // The zero passed as third parameter of tolua_isstring marks the title as required, so SaveFile()
 // with an empty stack fails here, while SaveFile(nil) passes as a null title.
 if (
     !tolua_isstring(tolua_S,1,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  // Declared inside the inner braces on purpose of scope: C++ forbids a goto that jumps over an
  // initialised variable into its scope. Moving this declaration out of the block would stop the
  // jump to tolua_lerror from compiling.
  const char* title = ((const char*)  tolua_tostring(tolua_S,1,0));
  {
   const char* tolua_ret = (const char*)  ScriptSaveFile(title);
   tolua_pushstring(tolua_S,(const char*)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'SaveFile'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* get function: fWhat of class  QE_Message */
#ifndef TOLUA_DISABLE_tolua_get_QE_Message_fWhat
static int tolua_get_QE_Message_fWhat(lua_State* tolua_S)
{
  // Called when a script reads message.fWhat as a field. tolua passes the object in slot 1, and
  // the pointer refers to the live C++ message, so the value is read afresh at each access.
  QE_Message* self = (QE_Message*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  // The message has no "#" prefix, so tolua_error prints it as it stands and does not look at the
  // third parameter. That is why NULL can be passed for the error record here.
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fWhat'",NULL);
#endif
  // A Lua number is normally a double, which holds each 32-bit integer exactly, so the code read
  // by a script can be compared with == against constants such as MSG_OK.
  tolua_pushnumber(tolua_S,(lua_Number)self->fWhat);
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: fWhat of class  QE_Message */
#ifndef TOLUA_DISABLE_tolua_set_QE_Message_fWhat
static int tolua_set_QE_Message_fWhat(lua_State* tolua_S)
{
  // Called for message.fWhat = value, with the object in slot 1 and the assigned value in slot 2.
  // There is no argument count to check, because the assignment syntax fixes it.
  QE_Message* self = (QE_Message*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'fWhat'",NULL);
  // Unlike the function wrappers, the setter raises its error in place instead of jumping to a
  // label. The "#v" prefix selects the wording for variables, which reports the type of the value
  // and leaves out an argument number.
  if (!tolua_isnumber(tolua_S,2,0,&tolua_err))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  int value = 0;
  // Conversion goes through IntArgument, not a bare cast, and runs in release builds as well. When
  // it reports failure the setter leaves at once and fWhat keeps its old value.
  if (!IntArgument(tolua_S,2,0,"QE_Message.fWhat",&value)) return 0;
  self->fWhat = value
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* method: Width of class  QE_Graphics */
#ifndef TOLUA_DISABLE_tolua_QE_GUI_QE_GUI_QE_Graphics_Width00
static int tolua_QE_GUI_QE_GUI_QE_Graphics_Width00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 // A colon call such as g:Width() places the object in slot 1, so the first real argument would
 // sit in slot 2. Testing that slot for emptiness makes g:Width(5) an error instead of ignoring
 // the 5.
 if (
     !tolua_isusertype(tolua_S,1,"QE_Graphics",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_Graphics* self = (QE_Graphics*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  // The type check alone does not rule out a null object, because tolua lets nil pass as any user
  // type. QE_Graphics.Width(nil) gets as far as this line and is stopped here, before the member
  // call would use the pointer.
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'Width'", NULL);
#endif
  {
   // The cast fixes the type that crosses the boundary: whatever Width returns is narrowed to int
   // first and only then widened to a Lua number, so a script sees a whole number.
   int tolua_ret = (int)  self->Width();
   tolua_pushnumber(tolua_S,(lua_Number)tolua_ret);
  }
 }
 // The return value of a wrapper is the number of results it left on the Lua stack, not a status.
 // It has to match the pushes above: returning 0 here would make g:Width() yield nothing.
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'Width'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: Height of class  QE_Graphics */
#ifndef TOLUA_DISABLE_tolua_QE_GUI_QE_GUI_QE_Graphics_Height00
static int tolua_QE_GUI_QE_GUI_QE_Graphics_Height00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"QE_Graphics",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_Graphics* self = (QE_Graphics*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'Height'", NULL);
#endif
  {
   // Height is asked from the object at each call and not cached, so a script that keeps the
   // number in a variable holds the value of that moment.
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

/* method: SetColor of class  QE_Graphics */
#ifndef TOLUA_DISABLE_tolua_QE_GUI_QE_GUI_QE_Graphics_SetColor00
static int tolua_QE_GUI_QE_GUI_QE_Graphics_SetColor00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 // The flag 0 or 1 in tolua_isnumber separates required from optional arguments. Red, green and
 // blue are required; slot 5 carries a 1, so it may be absent. Leaving it out differs from passing
 // nil: g:SetColor(1, 2, 3, nil) has four arguments and fails, as nil is not a number.
 if (
     !tolua_isusertype(tolua_S,1,"QE_Graphics",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnumber(tolua_S,3,0,&tolua_err) ||
     !tolua_isnumber(tolua_S,4,0,&tolua_err) ||
     !tolua_isnumber(tolua_S,5,1,&tolua_err) ||
     !tolua_isnoobj(tolua_S,6,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_Graphics* self = (QE_Graphics*)  tolua_tousertype(tolua_S,1,0);
  int r = 0;
  // Each component starts at 0 and is filled only when IntArgument succeeds. On failure the
  // wrapper ends with no results and SetColor is not called, so a bad component cannot leave a
  // half-changed colour.
  if (!IntArgument(tolua_S,2,0,"QE_Graphics:SetColor",&r)) return 0;
  int g = 0;
  if (!IntArgument(tolua_S,3,0,"QE_Graphics:SetColor",&g)) return 0;
  int b = 0;
  if (!IntArgument(tolua_S,4,0,"QE_Graphics:SetColor",&b)) return 0;
  int a = 0;
  // Supplies 255 for the missing fourth component, matching the optional flag in the check above.
  // g:SetColor(10, 20, 30) therefore calls SetColor(10, 20, 30, 255). The value is a literal here,
  // so a change of default has to be made in the package file this binding is generated from.
  if (!IntArgument(tolua_S,5,255,"QE_Graphics:SetColor",&a)) return 0;
#ifndef TOLUA_RELEASE
  // Comes after the argument conversions, so a call with both a nil object and an unusable number
  // is reported for the number first. The order is harmless because the conversions do not touch
  // self.
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'SetColor'", NULL);
#endif
  {
   self->SetColor(r,g,b,a);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'SetColor'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: SetPenWidth of class  QE_Graphics */
#ifndef TOLUA_DISABLE_tolua_QE_GUI_QE_GUI_QE_Graphics_SetPenWidth00
static int tolua_QE_GUI_QE_GUI_QE_Graphics_SetPenWidth00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"QE_Graphics",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_Graphics* self = (QE_Graphics*)  tolua_tousertype(tolua_S,1,0);
  int width = 0;
  // The string names the call as scripts write it, class and method joined by a colon. It is
  // passed to IntArgument only as text, so renaming the method means changing it by hand or
  // regenerating.
  if (!IntArgument(tolua_S,2,0,"QE_Graphics:SetPenWidth",&width)) return 0;
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'SetPenWidth'", NULL);
#endif
  {
   // The width goes through unchanged; this layer sets no lower or upper limit, so zero and
   // negative numbers arrive in SetPenWidth as the script gave them.
   self->SetPenWidth(width);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'SetPenWidth'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: SetSmoothing of class  QE_Graphics */
#ifndef TOLUA_DISABLE_tolua_QE_GUI_QE_GUI_QE_Graphics_SetSmoothing00
static int tolua_QE_GUI_QE_GUI_QE_Graphics_SetSmoothing00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 // tolua_isboolean takes true, false and nil, but not numbers. g:SetSmoothing(1) is an error,
 // g:SetSmoothing(nil) switches to false, and g:SetSmoothing() fails because a required argument
 // is missing.
 if (
     !tolua_isusertype(tolua_S,1,"QE_Graphics",0,&tolua_err) ||
     !tolua_isboolean(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_Graphics* self = (QE_Graphics*)  tolua_tousertype(tolua_S,1,0);
  // In a TOLUA_RELEASE build Lua's own notion of truth decides here: only false and nil become
  // false. The number 0 would turn smoothing on, unlike in C.
  bool on = ((bool)  tolua_toboolean(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'SetSmoothing'", NULL);
#endif
  {
   self->SetSmoothing(on);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'SetSmoothing'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: ScreenToWorld of class  QE_Graphics */
#ifndef TOLUA_DISABLE_tolua_QE_GUI_QE_GUI_QE_Graphics_ScreenToWorld00
static int tolua_QE_GUI_QE_GUI_QE_Graphics_ScreenToWorld00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 // Parameters taken by reference need the extra tolua_isvaluenil test. The type check by itself
 // accepts nil, which would become a null pointer and be dereferenced in the call below; with the
 // test, nil is refused and named in the error.
 if (
     !tolua_isusertype(tolua_S,1,"QE_Graphics",0,&tolua_err) ||
     (tolua_isvaluenil(tolua_S,2,&tolua_err) || !tolua_isusertype(tolua_S,2,"QE_Point",0,&tolua_err)) ||
     (tolua_isvaluenil(tolua_S,3,&tolua_err) || !tolua_isusertype(tolua_S,3,"QE_Vector2",0,&tolua_err)) ||
     !tolua_isnoobj(tolua_S,4,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_Graphics* self = (QE_Graphics*)  tolua_tousertype(tolua_S,1,0);
  // The pointer leads to the object the script holds, not to a copy. Nothing is returned to Lua
  // from this function, so a result can reach the script only through the objects passed in.
  QE_Point* p = ((QE_Point*)  tolua_tousertype(tolua_S,2,0));
  QE_Vector2* v = ((QE_Vector2*)  tolua_tousertype(tolua_S,3,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'ScreenToWorld'", NULL);
#endif
  {
   self->ScreenToWorld(*p,*v);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 // Also serves the QE_Vector3 form, which hands over its arguments when they do not fit. A call
 // that suits neither form is therefore reported from here, with QE_Vector2 given as the expected
 // type of the second argument.
 tolua_error(tolua_S,"#ferror in function 'ScreenToWorld'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: ScreenToWorld of class  QE_Graphics */
#ifndef TOLUA_DISABLE_tolua_QE_GUI_QE_GUI_QE_Graphics_ScreenToWorld01
static int tolua_QE_GUI_QE_GUI_QE_Graphics_ScreenToWorld01(lua_State* tolua_S)
{
 // Declared without the TOLUA_RELEASE guard that the first form has. In an overload the checks are
 // not a debugging aid but the means of choosing a function, so they have to stay in release
 // builds.
 tolua_Error tolua_err;
 // Same test as in the first form except for the type in slot 3. A QE_Vector3 is handled here; a
 // QE_Vector2 fails the third line and goes on to the label.
 if (
     !tolua_isusertype(tolua_S,1,"QE_Graphics",0,&tolua_err) ||
     (tolua_isvaluenil(tolua_S,2,&tolua_err) || !tolua_isusertype(tolua_S,2,"QE_Point",0,&tolua_err)) ||
     (tolua_isvaluenil(tolua_S,3,&tolua_err) || !tolua_isusertype(tolua_S,3,"QE_Vector3",0,&tolua_err)) ||
     !tolua_isnoobj(tolua_S,4,&tolua_err)
 )
  goto tolua_lerror;
 else
 {
  QE_Graphics* self = (QE_Graphics*)  tolua_tousertype(tolua_S,1,0);
  QE_Point* p = ((QE_Point*)  tolua_tousertype(tolua_S,2,0));
  QE_Vector3* v = ((QE_Vector3*)  tolua_tousertype(tolua_S,3,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'ScreenToWorld'", NULL);
#endif
  {
   self->ScreenToWorld(*p,*v);
  }
 }
 return 0;
tolua_lerror:
 // Falls through to the previous overload instead of raising an error. The Lua stack has not been
 // changed by the checks, so the other wrapper finds the arguments in the same slots and its
 // result count is passed on as it is.
 return tolua_QE_GUI_QE_GUI_QE_Graphics_ScreenToWorld00(tolua_S);
}
#endif //#ifndef TOLUA_DISABLE

/* method: WorldToScreen of class  QE_Graphics */
#ifndef TOLUA_DISABLE_tolua_QE_GUI_QE_GUI_QE_Graphics_WorldToScreen00
static int tolua_QE_GUI_QE_GUI_QE_Graphics_WorldToScreen00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 // Reached from the second overload when slot 3 is not a QE_Vector2. Input and output have swapped
 // places compared with ScreenToWorld: the vector comes first and the QE_Point second.
 if (
     !tolua_isusertype(tolua_S,1,"QE_Graphics",0,&tolua_err) ||
     (tolua_isvaluenil(tolua_S,2,&tolua_err) || !tolua_isusertype(tolua_S,2,"QE_Vector2",0,&tolua_err)) ||
     (tolua_isvaluenil(tolua_S,3,&tolua_err) || !tolua_isusertype(tolua_S,3,"QE_Point",0,&tolua_err)) ||
     !tolua_isnoobj(tolua_S,4,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_Graphics* self = (QE_Graphics*)  tolua_tousertype(tolua_S,1,0);
  QE_Vector2* v = ((QE_Vector2*)  tolua_tousertype(tolua_S,2,0));
  QE_Point* p = ((QE_Point*)  tolua_tousertype(tolua_S,3,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'WorldToScreen'", NULL);
#endif
  {
   bool tolua_ret = (bool)  self->WorldToScreen(*v,*p);
   // Pushes a real Lua boolean. Pushing the result as a number would break scripts that write if
   // g:WorldToScreen(v, p) then, since in Lua the number 0 counts as true.
   tolua_pushboolean(tolua_S,(bool)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'WorldToScreen'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: WorldToScreen of class  QE_Graphics */
#ifndef TOLUA_DISABLE_tolua_QE_GUI_QE_GUI_QE_Graphics_WorldToScreen01
static int tolua_QE_GUI_QE_GUI_QE_Graphics_WorldToScreen01(lua_State* tolua_S)
{
 tolua_Error tolua_err;
 // Tried before the QE_Point form. The two differ only in slot 3, so the type of the output object
 // a script passes decides which C++ overload runs.
 if (
     !tolua_isusertype(tolua_S,1,"QE_Graphics",0,&tolua_err) ||
     (tolua_isvaluenil(tolua_S,2,&tolua_err) || !tolua_isusertype(tolua_S,2,"QE_Vector2",0,&tolua_err)) ||
     (tolua_isvaluenil(tolua_S,3,&tolua_err) || !tolua_isusertype(tolua_S,3,"QE_Vector2",0,&tolua_err)) ||
     !tolua_isnoobj(tolua_S,4,&tolua_err)
 )
  goto tolua_lerror;
 else
 {
  QE_Graphics* self = (QE_Graphics*)  tolua_tousertype(tolua_S,1,0);
  QE_Vector2* v = ((QE_Vector2*)  tolua_tousertype(tolua_S,2,0));
  // Nothing stops a script from passing the same vector in slots 2 and 3; v and out would then
  // point to one object, and the call below receives two references to it.
  QE_Vector2* out = ((QE_Vector2*)  tolua_tousertype(tolua_S,3,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'WorldToScreen'", NULL);
#endif
  {
   bool tolua_ret = (bool)  self->WorldToScreen(*v,*out);
   tolua_pushboolean(tolua_S,(bool)tolua_ret);
  }
 }
 return 1;
tolua_lerror:
 // The boolean pushed by the first form is returned through this call, so a script sees one result
 // whichever overload was taken.
 return tolua_QE_GUI_QE_GUI_QE_Graphics_WorldToScreen00(tolua_S);
}
#endif //#ifndef TOLUA_DISABLE

/* method: BeginDraw of class  QE_Graphics */
#ifndef TOLUA_DISABLE_tolua_QE_GUI_QE_GUI_QE_Graphics_BeginDraw00
static int tolua_QE_GUI_QE_GUI_QE_Graphics_BeginDraw00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"QE_Graphics",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_Graphics* self = (QE_Graphics*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'BeginDraw'", NULL);
#endif
  {
   // The wrapper forwards the call without noting that drawing has begun. Keeping BeginDraw and
   // EndDraw in step is left to the script and to QE_Graphics itself.
   self->BeginDraw();
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'BeginDraw'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: Push of class  QE_Graphics */
#ifndef TOLUA_DISABLE_tolua_QE_GUI_QE_GUI_QE_Graphics_Push00
static int tolua_QE_GUI_QE_GUI_QE_Graphics_Push00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"QE_Graphics",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_Graphics* self = (QE_Graphics*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'Push'", NULL);
#endif
  {
   // Takes no arguments and returns nothing, so the script gets no depth or handle back. No count
   // of open levels is kept in this layer; a Push without its Pop goes unnoticed here.
   self->Push();
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'Push'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: Pop of class  QE_Graphics */
#ifndef TOLUA_DISABLE_tolua_QE_GUI_QE_GUI_QE_Graphics_Pop00
static int tolua_QE_GUI_QE_GUI_QE_Graphics_Pop00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"QE_Graphics",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_Graphics* self = (QE_Graphics*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  // This check guards the object only. Whether there is anything to pop is not examined here and
  // is left to QE_Graphics::Pop.
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'Pop'", NULL);
#endif
  {
   self->Pop();
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'Pop'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: CurrentTransform of class  QE_Graphics */
#ifndef TOLUA_DISABLE_tolua_QE_GUI_QE_GUI_QE_Graphics_CurrentTransform00
static int tolua_QE_GUI_QE_GUI_QE_Graphics_CurrentTransform00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"QE_Graphics",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_Graphics* self = (QE_Graphics*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'CurrentTransform'", NULL);
#endif
  {
   // The transform is returned by value, so tolua_ret is a local that dies with this block. Its
   // address must not be handed to Lua, which is why a separate heap copy is made next.
   QE_Matrix tolua_ret = (QE_Matrix)  self->CurrentTransform();
   {
#ifdef __cplusplus
    // Expands to new (QE_Matrix)(tolua_ret): the first parentheses hold the type and the second
    // the constructor argument, so this is a copy construction on the heap and not a cast.
    void* tolua_obj = Mtolua_new((QE_Matrix)(tolua_ret));
     tolua_pushusertype(tolua_S,tolua_obj,"QE_Matrix");
    // Marks the object just pushed, found at the top of the stack, for garbage collection. Without
    // this line the heap copy would leak at each call, since a script has no reason to free a
    // matrix it received as a result.
    tolua_register_gc(tolua_S,lua_gettop(tolua_S));
#else
    // The plain C branch has no constructors, so it copies the bytes of the struct. Only one of
    // the two branches is compiled, and both end with one boxed object on the stack.
    void* tolua_obj = tolua_copy(tolua_S,(void*)&tolua_ret,sizeof(QE_Matrix));
     tolua_pushusertype(tolua_S,tolua_obj,"QE_Matrix");
    tolua_register_gc(tolua_S,lua_gettop(tolua_S));
#endif
   }
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'CurrentTransform'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: Translate of class  QE_Graphics */
#ifndef TOLUA_DISABLE_tolua_QE_GUI_QE_GUI_QE_Graphics_Translate00
static int tolua_QE_GUI_QE_GUI_QE_Graphics_Translate00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 // Both offsets are required, so g:Translate(10) fails with argument 3 named. Strings that Lua can
 // read as numbers pass this test: g:Translate("10", 5) is accepted and moves by 10 and 5.
 if (
     !tolua_isusertype(tolua_S,1,"QE_Graphics",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnumber(tolua_S,3,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,4,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_Graphics* self = (QE_Graphics*)  tolua_tousertype(tolua_S,1,0);
  // Narrows Lua's double to single precision. A value such as 16777217 has no float of its own and
  // becomes 16777216, so very large offsets lose their last digits at this point.
  float x = ((float)  tolua_tonumber(tolua_S,2,0));
  float y = ((float)  tolua_tonumber(tolua_S,3,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'Translate'", NULL);
#endif
  {
   self->Translate(x,y);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'Translate'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: Scale of class  QE_Graphics */
#ifndef TOLUA_DISABLE_tolua_QE_GUI_QE_GUI_QE_Graphics_Scale00
static int tolua_QE_GUI_QE_GUI_QE_Graphics_Scale00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 // There is no short form for a uniform scale: g:Scale(2) is refused for its missing second
 // factor, and a script writes g:Scale(2, 2) instead.
 if (
     !tolua_isusertype(tolua_S,1,"QE_Graphics",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnumber(tolua_S,3,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,4,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_Graphics* self = (QE_Graphics*)  tolua_tousertype(tolua_S,1,0);
  float x = ((float)  tolua_tonumber(tolua_S,2,0));
  float y = ((float)  tolua_tonumber(tolua_S,3,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'Scale'", NULL);
#endif
  {
   // The factors go through untested, zero and negative ones included; any rule about them has to
   // be kept in QE_Graphics or in the script.
   self->Scale(x,y);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'Scale'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: Rotate of class  QE_Graphics */
#ifndef TOLUA_DISABLE_tolua_QE_GUI_QE_GUI_QE_Graphics_Rotate00
static int tolua_QE_GUI_QE_GUI_QE_Graphics_Rotate00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"QE_Graphics",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_Graphics* self = (QE_Graphics*)  tolua_tousertype(tolua_S,1,0);
  // No unit conversion takes place here. The angle reaches Rotate in whatever unit QE_Graphics
  // uses, so a change of unit there changes the meaning of existing scripts directly.
  float angle = ((float)  tolua_tonumber(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'Rotate'", NULL);
#endif
  {
   self->Rotate(angle);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'Rotate'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: ApplyMatrix of class  QE_Graphics */
#ifndef TOLUA_DISABLE_tolua_QE_GUI_QE_GUI_QE_Graphics_ApplyMatrix00
static int tolua_QE_GUI_QE_GUI_QE_Graphics_ApplyMatrix00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 // A matrix obtained from CurrentTransform is boxed under the same type name and passes this test,
 // so a script can store a transform and apply it later. Nil is refused first, because the matrix
 // is taken by reference.
 if (
     !tolua_isusertype(tolua_S,1,"QE_Graphics",0,&tolua_err) ||
     (tolua_isvaluenil(tolua_S,2,&tolua_err) || !tolua_isusertype(tolua_S,2,"QE_Matrix",0,&tolua_err)) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_Graphics* self = (QE_Graphics*)  tolua_tousertype(tolua_S,1,0);
  QE_Matrix* m = ((QE_Matrix*)  tolua_tousertype(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'ApplyMatrix'", NULL);
#endif
  {
   // Dereferences the script's matrix for the time of the call. The object stays in Lua's hands
   // and this wrapper neither keeps nor frees it.
   self->ApplyMatrix(*m);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'ApplyMatrix'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: CurrentScale of class  QE_Graphics */
#ifndef TOLUA_DISABLE_tolua_QE_GUI_QE_GUI_QE_Graphics_CurrentScale00
static int tolua_QE_GUI_QE_GUI_QE_Graphics_CurrentScale00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 // The flag is required although it is a boolean, so g:CurrentScale() is an error. An explicit nil
 // passes and counts as false.
 if (
     !tolua_isusertype(tolua_S,1,"QE_Graphics",0,&tolua_err) ||
     !tolua_isboolean(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_Graphics* self = (QE_Graphics*)  tolua_tousertype(tolua_S,1,0);
  bool byZoom = ((bool)  tolua_toboolean(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'CurrentScale'", NULL);
#endif
  {
   float tolua_ret = (float)  self->CurrentScale(byZoom);
   // Widens the float to a double without rounding it to a short decimal. A scale held as the
   // float nearest 0.1 shows up in Lua as 0.10000000149, so scripts should compare with a
   // tolerance.
   tolua_pushnumber(tolua_S,(lua_Number)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'CurrentScale'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: EndDraw of class  QE_Graphics */
#ifndef TOLUA_DISABLE_tolua_QE_GUI_QE_GUI_QE_Graphics_EndDraw00
static int tolua_QE_GUI_QE_GUI_QE_Graphics_EndDraw00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"QE_Graphics",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_Graphics* self = (QE_Graphics*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'EndDraw'", NULL);
#endif
  {
   // Counterpart of the BeginDraw wrapper and just as plain: no check is made that drawing was
   // begun, and the call is passed on even when it was not.
   self->EndDraw();
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'EndDraw'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: BeginPicking of class  QE_Graphics */
#ifndef TOLUA_DISABLE_tolua_QE_GUI_QE_GUI_QE_Graphics_BeginPicking00
static int tolua_QE_GUI_QE_GUI_QE_Graphics_BeginPicking00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 // The screen position is a QE_Point object and not two numbers, so g:BeginPicking(10, 20) fails
 // on argument 2.
 if (
     !tolua_isusertype(tolua_S,1,"QE_Graphics",0,&tolua_err) ||
     (tolua_isvaluenil(tolua_S,2,&tolua_err) || !tolua_isusertype(tolua_S,2,"QE_Point",0,&tolua_err)) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_Graphics* self = (QE_Graphics*)  tolua_tousertype(tolua_S,1,0);
  QE_Point* p = ((QE_Point*)  tolua_tousertype(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'BeginPicking'", NULL);
#endif
  {
   // Passes the point by reference for this call only as far as the wrapper is concerned. The
   // object may be collected by Lua later, so code that needs the position beyond the call has to
   // hold its own copy.
   self->BeginPicking(*p);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'BeginPicking'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: Pick of class  QE_Graphics */
#ifndef TOLUA_DISABLE_tolua_QE_GUI_QE_GUI_QE_Graphics_Pick00
static int tolua_QE_GUI_QE_GUI_QE_Graphics_Pick00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"QE_Graphics",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_Graphics* self = (QE_Graphics*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'Pick'", NULL);
#endif
  {
   // Takes no argument of its own; which point is tested depends on state in the QE_Graphics
   // object, not on anything this wrapper remembers between the BeginPicking call and this one.
   bool tolua_ret = (bool)  self->Pick();
   tolua_pushboolean(tolua_S,(bool)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'Pick'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: IsFullWhite of class  QE_Graphics */
#ifndef TOLUA_DISABLE_tolua_QE_GUI_QE_GUI_QE_Graphics_IsFullWhite00
static int tolua_QE_GUI_QE_GUI_QE_Graphics_IsFullWhite00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"QE_Graphics",0,&tolua_err) ||
     (tolua_isvaluenil(tolua_S,2,&tolua_err) || !tolua_isusertype(tolua_S,2,"QE_Point",0,&tolua_err)) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_Graphics* self = (QE_Graphics*)  tolua_tousertype(tolua_S,1,0);
  // Safe to dereference below only because the check above turned nil away; in that check the nil
  // test has to stand before the type test, which would let nil through.
  QE_Point* p = ((QE_Point*)  tolua_tousertype(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'IsFullWhite'", NULL);
#endif
  {
   // The answer comes back as a boolean and not as a colour, so a script that needs the pixel's
   // actual components cannot get them from this call.
   bool tolua_ret = (bool)  self->IsFullWhite(*p);
   tolua_pushboolean(tolua_S,(bool)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'IsFullWhite'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: SelectionRect of class  QE_Graphics */
#ifndef TOLUA_DISABLE_tolua_QE_GUI_QE_GUI_QE_Graphics_SelectionRect00
static int tolua_QE_GUI_QE_GUI_QE_Graphics_SelectionRect00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"QE_Graphics",0,&tolua_err) ||
     (tolua_isvaluenil(tolua_S,2,&tolua_err) || !tolua_isusertype(tolua_S,2,"QE_Rect",0,&tolua_err)) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_Graphics* self = (QE_Graphics*)  tolua_tousertype(tolua_S,1,0);
  // The rectangle is the script's own object, passed on by reference. No value is returned, so if
  // the call adjusts the rectangle the script finds the change in the object it passed.
  QE_Rect* r = ((QE_Rect*)  tolua_tousertype(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'SelectionRect'", NULL);
#endif
  {
   self->SelectionRect(*r);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'SelectionRect'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: Clear of class  QE_Graphics */
#ifndef TOLUA_DISABLE_tolua_QE_GUI_QE_GUI_QE_Graphics_Clear00
static int tolua_QE_GUI_QE_GUI_QE_Graphics_Clear00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 // Has the same argument layout as SetColor, three required numbers and an optional fourth, so the
 // slots and the limit of six have to be changed together if a component is added.
 if (
     !tolua_isusertype(tolua_S,1,"QE_Graphics",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnumber(tolua_S,3,0,&tolua_err) ||
     !tolua_isnumber(tolua_S,4,0,&tolua_err) ||
     !tolua_isnumber(tolua_S,5,1,&tolua_err) ||
     !tolua_isnoobj(tolua_S,6,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_Graphics* self = (QE_Graphics*)  tolua_tousertype(tolua_S,1,0);
  int r = 0;
  if (!IntArgument(tolua_S,2,0,"QE_Graphics:Clear",&r)) return 0;
  int g = 0;
  if (!IntArgument(tolua_S,3,0,"QE_Graphics:Clear",&g)) return 0;
  int b = 0;
  if (!IntArgument(tolua_S,4,0,"QE_Graphics:Clear",&b)) return 0;
  int a = 0;
  // A missing alpha becomes 255, so g:Clear(0, 0, 0) calls Clear(0, 0, 0, 255). To clear with
  // another alpha the script names it: g:Clear(0, 0, 0, 0).
  if (!IntArgument(tolua_S,5,255,"QE_Graphics:Clear",&a)) return 0;
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'Clear'", NULL);
#endif
  {
   // Colour components are passed along in the order r, g, b, a with no clamping in this file, so
   // 300 or -1 arrives in Clear as an int of that value unless IntArgument rejected it.
   self->Clear(r,g,b,a);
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

/* method: MoveTo of class  QE_Graphics */
#ifndef TOLUA_DISABLE_tolua_QE_GUI_QE_GUI_QE_Graphics_MoveTo00
static int tolua_QE_GUI_QE_GUI_QE_Graphics_MoveTo00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"QE_Graphics",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnumber(tolua_S,3,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,4,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_Graphics* self = (QE_Graphics*)  tolua_tousertype(tolua_S,1,0);
  float x = ((float)  tolua_tonumber(tolua_S,2,0));
  float y = ((float)  tolua_tonumber(tolua_S,3,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'MoveTo'", NULL);
#endif
  {
   self->MoveTo(x,y);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'MoveTo'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: MoveTo of class  QE_Graphics */
#ifndef TOLUA_DISABLE_tolua_QE_GUI_QE_GUI_QE_Graphics_MoveTo01
static int tolua_QE_GUI_QE_GUI_QE_Graphics_MoveTo01(lua_State* tolua_S)
{
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"QE_Graphics",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnumber(tolua_S,3,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,4,&tolua_err)
 )
  goto tolua_lerror;
 else
 {
  QE_Graphics* self = (QE_Graphics*)  tolua_tousertype(tolua_S,1,0);
  int x = 0;
  if (!IntArgument(tolua_S,2,0,"QE_Graphics:MoveTo",&x)) return 0;
  int y = 0;
  if (!IntArgument(tolua_S,3,0,"QE_Graphics:MoveTo",&y)) return 0;
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'MoveTo'", NULL);
#endif
  {
   self->MoveTo(x,y);
  }
 }
 return 0;
tolua_lerror:
 return tolua_QE_GUI_QE_GUI_QE_Graphics_MoveTo00(tolua_S);
}
#endif //#ifndef TOLUA_DISABLE

/* method: LineTo of class  QE_Graphics */
#ifndef TOLUA_DISABLE_tolua_QE_GUI_QE_GUI_QE_Graphics_LineTo00
static int tolua_QE_GUI_QE_GUI_QE_Graphics_LineTo00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"QE_Graphics",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnumber(tolua_S,3,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,4,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_Graphics* self = (QE_Graphics*)  tolua_tousertype(tolua_S,1,0);
  float x = ((float)  tolua_tonumber(tolua_S,2,0));
  float y = ((float)  tolua_tonumber(tolua_S,3,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'LineTo'", NULL);
#endif
  {
   self->LineTo(x,y);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'LineTo'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: LineTo of class  QE_Graphics */
#ifndef TOLUA_DISABLE_tolua_QE_GUI_QE_GUI_QE_Graphics_LineTo01
static int tolua_QE_GUI_QE_GUI_QE_Graphics_LineTo01(lua_State* tolua_S)
{
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"QE_Graphics",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnumber(tolua_S,3,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,4,&tolua_err)
 )
  goto tolua_lerror;
 else
 {
  QE_Graphics* self = (QE_Graphics*)  tolua_tousertype(tolua_S,1,0);
  int x = 0;
  if (!IntArgument(tolua_S,2,0,"QE_Graphics:LineTo",&x)) return 0;
  int y = 0;
  if (!IntArgument(tolua_S,3,0,"QE_Graphics:LineTo",&y)) return 0;
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'LineTo'", NULL);
#endif
  {
   self->LineTo(x,y);
  }
 }
 return 0;
tolua_lerror:
 return tolua_QE_GUI_QE_GUI_QE_Graphics_LineTo00(tolua_S);
}
#endif //#ifndef TOLUA_DISABLE

/* method: DrawLine of class  QE_Graphics */
#ifndef TOLUA_DISABLE_tolua_QE_GUI_QE_GUI_QE_Graphics_DrawLine00
static int tolua_QE_GUI_QE_GUI_QE_Graphics_DrawLine00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 // Expects four separate numbers, not two vectors; AddLine below is the call that takes vectors.
 // With the object in slot 1 the coordinates occupy slots 2 to 5, which is why slot 6 has to be
 // empty.
 if (
     !tolua_isusertype(tolua_S,1,"QE_Graphics",0,&tolua_err) ||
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
  QE_Graphics* self = (QE_Graphics*)  tolua_tousertype(tolua_S,1,0);
  // Lua arguments are read by slot number, so the order x1, y1, x2, y2 is fixed by these indices
  // and not by the variable names. Swapping two indices would compile and draw a different line.
  float x1 = ((float)  tolua_tonumber(tolua_S,2,0));
  float y1 = ((float)  tolua_tonumber(tolua_S,3,0));
  float x2 = ((float)  tolua_tonumber(tolua_S,4,0));
  float y2 = ((float)  tolua_tonumber(tolua_S,5,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'DrawLine'", NULL);
#endif
  {
   self->DrawLine(x1,y1,x2,y2);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'DrawLine'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: BeginShape of class  QE_Graphics */
#ifndef TOLUA_DISABLE_tolua_QE_GUI_QE_GUI_QE_Graphics_BeginShape00
static int tolua_QE_GUI_QE_GUI_QE_Graphics_BeginShape00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"QE_Graphics",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_Graphics* self = (QE_Graphics*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'BeginShape'", NULL);
#endif
  {
   // Starts the group that AddLine and EndShape go on with. The only link between the three
   // wrappers is the QE_Graphics object itself, so a script has to use the same object for the
   // whole sequence.
   self->BeginShape();
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'BeginShape'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: AddLine of class  QE_Graphics */
#ifndef TOLUA_DISABLE_tolua_QE_GUI_QE_GUI_QE_Graphics_AddLine00
static int tolua_QE_GUI_QE_GUI_QE_Graphics_AddLine00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"QE_Graphics",0,&tolua_err) ||
     (tolua_isvaluenil(tolua_S,2,&tolua_err) || !tolua_isusertype(tolua_S,2,"QE_Vector2",0,&tolua_err)) ||
     (tolua_isvaluenil(tolua_S,3,&tolua_err) || !tolua_isusertype(tolua_S,3,"QE_Vector2",0,&tolua_err)) ||
     !tolua_isnoobj(tolua_S,4,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_Graphics* self = (QE_Graphics*)  tolua_tousertype(tolua_S,1,0);
  // Both end points are existing QE_Vector2 objects. Neither parameter is tied to the previous
  // AddLine, so a connected outline needs the script to pass the end of one line again as the
  // start of the next.
  QE_Vector2* a = ((QE_Vector2*)  tolua_tousertype(tolua_S,2,0));
  QE_Vector2* b = ((QE_Vector2*)  tolua_tousertype(tolua_S,3,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'AddLine'", NULL);
#endif
  {
   // Hands over references to the script's vectors. A script that reuses one vector object for
   // several calls changes the same memory each time, so any storing of points has to copy them.
   self->AddLine(*a,*b);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'AddLine'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: EndShape of class  QE_Graphics */
#ifndef TOLUA_DISABLE_tolua_QE_GUI_QE_GUI_QE_Graphics_EndShape00
static int tolua_QE_GUI_QE_GUI_QE_Graphics_EndShape00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"QE_Graphics",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_Graphics* self = (QE_Graphics*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'EndShape'", NULL);
#endif
  {
   // Returns nothing, so a script cannot learn from this call whether the shape had any lines in
   // it.
   self->EndShape();
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'EndShape'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: FrameCircle of class  QE_Graphics */
#ifndef TOLUA_DISABLE_tolua_QE_GUI_QE_GUI_QE_Graphics_FrameCircle00
static int tolua_QE_GUI_QE_GUI_QE_Graphics_FrameCircle00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 // Mixes an object and a number: the centre is a QE_Vector2 in slot 2 and the radius a number in
 // slot 3. Three plain numbers, as DrawFatMarker takes them, fail here on argument 2.
 if (
     !tolua_isusertype(tolua_S,1,"QE_Graphics",0,&tolua_err) ||
     (tolua_isvaluenil(tolua_S,2,&tolua_err) || !tolua_isusertype(tolua_S,2,"QE_Vector2",0,&tolua_err)) ||
     !tolua_isnumber(tolua_S,3,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,4,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_Graphics* self = (QE_Graphics*)  tolua_tousertype(tolua_S,1,0);
  QE_Vector2* centre = ((QE_Vector2*)  tolua_tousertype(tolua_S,2,0));
  // Single precision, like the other drawing sizes. A negative radius is not caught in this
  // wrapper and is passed on as it is.
  float radius = ((float)  tolua_tonumber(tolua_S,3,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'FrameCircle'", NULL);
#endif
  {
   self->FrameCircle(*centre,radius);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'FrameCircle'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: FillCircle of class  QE_Graphics */
#ifndef TOLUA_DISABLE_tolua_QE_GUI_QE_GUI_QE_Graphics_FillCircle00
static int tolua_QE_GUI_QE_GUI_QE_Graphics_FillCircle00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"QE_Graphics",0,&tolua_err) ||
     (tolua_isvaluenil(tolua_S,2,&tolua_err) || !tolua_isusertype(tolua_S,2,"QE_Vector2",0,&tolua_err)) ||
     !tolua_isnumber(tolua_S,3,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,4,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_Graphics* self = (QE_Graphics*)  tolua_tousertype(tolua_S,1,0);
  // Uses the same slots as FrameCircle, so a script can swap the two names without touching the
  // arguments.
  QE_Vector2* centre = ((QE_Vector2*)  tolua_tousertype(tolua_S,2,0));
  float radius = ((float)  tolua_tonumber(tolua_S,3,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'FillCircle'", NULL);
#endif
  {
   // The centre is dereferenced here, after the checks for nil and for a null object have both
   // passed. The radius is copied by value, the centre is not.
   self->FillCircle(*centre,radius);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'FillCircle'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: DrawMarker of class  QE_Graphics */
#ifndef TOLUA_DISABLE_tolua_QE_GUI_QE_GUI_QE_Graphics_DrawMarker00
static int tolua_QE_GUI_QE_GUI_QE_Graphics_DrawMarker00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"QE_Graphics",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnumber(tolua_S,3,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,4,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_Graphics* self = (QE_Graphics*)  tolua_tousertype(tolua_S,1,0);
  // Takes the position as two floats, so fractions survive: g:DrawMarker(1.5, 2) reaches the
  // method as 1.5 and 2.0.
  float x = ((float)  tolua_tonumber(tolua_S,2,0));
  float y = ((float)  tolua_tonumber(tolua_S,3,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'DrawMarker'", NULL);
#endif
  {
   self->DrawMarker(x,y);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'DrawMarker'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: DrawFatMarker of class  QE_Graphics */
#ifndef TOLUA_DISABLE_tolua_QE_GUI_QE_GUI_QE_Graphics_DrawFatMarker00
static int tolua_QE_GUI_QE_GUI_QE_Graphics_DrawFatMarker00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 // All four slots are checked as required, so the size cannot be left out to get a standard
 // marker; DrawMarker is the form without a size.
 if (
     !tolua_isusertype(tolua_S,1,"QE_Graphics",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnumber(tolua_S,3,0,&tolua_err) ||
     !tolua_isnumber(tolua_S,4,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,5,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_Graphics* self = (QE_Graphics*)  tolua_tousertype(tolua_S,1,0);
  float x = ((float)  tolua_tonumber(tolua_S,2,0));
  float y = ((float)  tolua_tonumber(tolua_S,3,0));
  float size = ((float)  tolua_tonumber(tolua_S,4,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'DrawFatMarker'", NULL);
#endif
  {
   // Position and size travel together as floats and the size is not scaled or limited on the way,
   // so its unit is whatever QE_Graphics applies.
   self->DrawFatMarker(x,y,size);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'DrawFatMarker'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: FloodFill of class  QE_Graphics */
#ifndef TOLUA_DISABLE_tolua_QE_GUI_QE_GUI_QE_Graphics_FloodFill00
static int tolua_QE_GUI_QE_GUI_QE_Graphics_FloodFill00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"QE_Graphics",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnumber(tolua_S,3,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,4,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_Graphics* self = (QE_Graphics*)  tolua_tousertype(tolua_S,1,0);
  int x = 0;
  // Coordinates are whole numbers here, unlike the float positions of the marker calls, and go
  // through IntArgument. If the x value is refused, y is not looked at and no fill is started.
  if (!IntArgument(tolua_S,2,0,"QE_Graphics:FloodFill",&x)) return 0;
  int y = 0;
  if (!IntArgument(tolua_S,3,0,"QE_Graphics:FloodFill",&y)) return 0;
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'FloodFill'", NULL);
#endif
  {
   // The result tells the script whether the call reported success; it is pushed as a boolean, so
   // ignoring it is allowed but leaves a failed fill unnoticed.
   bool tolua_ret = (bool)  self->FloodFill(x,y);
   tolua_pushboolean(tolua_S,(bool)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'FloodFill'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: Enable of class  QE_View */
#ifndef TOLUA_DISABLE_tolua_QE_GUI_QE_GUI_QE_View_Enable00
static int tolua_QE_GUI_QE_GUI_QE_View_Enable00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 // The type test accepts derived classes, following the bases declared in the open function. A
 // QE_Button passes as a QE_View by way of QE_BaseWidget, so one wrapper serves the widgets and
 // the layout view.
 if (
     !tolua_isusertype(tolua_S,1,"QE_View",0,&tolua_err) ||
     !tolua_isboolean(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_View* self = (QE_View*)  tolua_tousertype(tolua_S,1,0);
  // A missing argument is an error in checked builds, while nil becomes false. A script that
  // passes an unset variable therefore disables the view without a message.
  bool on = ((bool)  tolua_toboolean(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'Enable'", NULL);
#endif
  {
   // One method both enables and disables, chosen by the flag, so there is no separate Disable for
   // scripts.
   self->Enable(on);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'Enable'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: IsEnabled of class  QE_View */
#ifndef TOLUA_DISABLE_tolua_QE_GUI_QE_GUI_QE_View_IsEnabled00
static int tolua_QE_GUI_QE_GUI_QE_View_IsEnabled00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"QE_View",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  // The pointer is recovered as QE_View even when the script holds a derived widget. tolua stores
  // a bare address and adjusts nothing, so this relies on QE_View being found at the start of the
  // derived object.
  QE_View* self = (QE_View*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'IsEnabled'", NULL);
#endif
  {
   bool tolua_ret = (bool)  self->IsEnabled();
   // Pushes true or false, not the 1 or 0 of C, so the result can be handed straight back to
   // Enable, which refuses numbers.
   tolua_pushboolean(tolua_S,(bool)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'IsEnabled'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: Redraw of class  QE_BaseWidget */
#ifndef TOLUA_DISABLE_tolua_QE_GUI_QE_GUI_QE_BaseWidget_Redraw00
static int tolua_QE_GUI_QE_GUI_QE_BaseWidget_Redraw00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 // Demands QE_BaseWidget, one level below QE_View. A QE_LayoutView derives from QE_View directly
 // and so does not pass, while the text, button and popup classes do.
 if (
     !tolua_isusertype(tolua_S,1,"QE_BaseWidget",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_BaseWidget* self = (QE_BaseWidget*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'Redraw'", NULL);
#endif
  {
   // Scripts may call this on any widget type, since the classes derived from QE_BaseWidget
   // inherit the entry through their metatables and do not register it again.
   self->Redraw();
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

/* method: SetValue of class  QE_DynamicText */
#ifndef TOLUA_DISABLE_tolua_QE_GUI_QE_GUI_QE_DynamicText_SetValue00
static int tolua_QE_GUI_QE_GUI_QE_DynamicText_SetValue00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"QE_DynamicText",0,&tolua_err) ||
     !tolua_isstring(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_DynamicText* self = (QE_DynamicText*)  tolua_tousertype(tolua_S,1,0);
  // The characters belong to Lua and stay valid only while the string is kept alive, which is
  // certain during this call. SetValue has to copy the text if it needs it after returning.
  const char* text = ((const char*)  tolua_tostring(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'SetValue'", NULL);
#endif
  {
   self->SetValue(text);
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

/* method: SetValue of class  QE_DynamicText */
#ifndef TOLUA_DISABLE_tolua_QE_GUI_QE_GUI_QE_DynamicText_SetValue01
static int tolua_QE_GUI_QE_GUI_QE_DynamicText_SetValue01(lua_State* tolua_S)
{
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"QE_DynamicText",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
 {
  QE_DynamicText* self = (QE_DynamicText*)  tolua_tousertype(tolua_S,1,0);
  int value = 0;
  if (!IntArgument(tolua_S,2,0,"QE_DynamicText:SetValue",&value)) return 0;
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'SetValue'", NULL);
#endif
  {
   self->SetValue(value);
  }
 }
 return 0;
tolua_lerror:
 // Passes on what was not a number. The string form does the final type check in checked builds,
 // so the error a script sees for an unusable argument names a string as the expected type.
 return tolua_QE_GUI_QE_GUI_QE_DynamicText_SetValue00(tolua_S);
}
#endif //#ifndef TOLUA_DISABLE

/* method: SetValue of class  QE_DynamicText */
#ifndef TOLUA_DISABLE_tolua_QE_GUI_QE_GUI_QE_DynamicText_SetValue02
static int tolua_QE_GUI_QE_GUI_QE_DynamicText_SetValue02(lua_State* tolua_S)
{
 tolua_Error tolua_err;
 // Lua counts a string such as "12" as a number when it can convert it, so SetValue("12") passes
 // this test and arrives as the value 12.0. Text such as "12 mm" fails it and travels down the
 // chain to the string form.
 if (
     !tolua_isusertype(tolua_S,1,"QE_DynamicText",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
 {
  QE_DynamicText* self = (QE_DynamicText*)  tolua_tousertype(tolua_S,1,0);
  // Becomes a float, with about seven significant digits. A script that needs a particular layout
  // of digits can format the number itself, for instance with some text around it, and pass the
  // string.
  float value = ((float)  tolua_tonumber(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'SetValue'", NULL);
#endif
  {
   self->SetValue(value);
  }
 }
 return 0;
tolua_lerror:
 // First step of a chain from 02 over 01 to 00. Each link examines the same untouched stack, and
 // the number of results of the last one is returned through the others.
 return tolua_QE_GUI_QE_GUI_QE_DynamicText_SetValue01(tolua_S);
}
#endif //#ifndef TOLUA_DISABLE

/* method: SetValue of class  QE_CheckBox */
#ifndef TOLUA_DISABLE_tolua_QE_GUI_QE_GUI_QE_CheckBox_SetValue00
static int tolua_QE_GUI_QE_GUI_QE_CheckBox_SetValue00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"QE_CheckBox",0,&tolua_err) ||
     !tolua_isboolean(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_CheckBox* self = (QE_CheckBox*)  tolua_tousertype(tolua_S,1,0);
  // Read with the default 0, which cannot take effect in a checked build, because the test above
  // demands that slot 2 is present.
  bool on = ((bool)  tolua_toboolean(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'SetValue'", NULL);
#endif
  {
   // The wrapper sends no message to the script side; whether setting the value from code notifies
   // the dialog is decided in QE_CheckBox.
   self->SetValue(on);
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

/* method: Value of class  QE_CheckBox */
#ifndef TOLUA_DISABLE_tolua_QE_GUI_QE_GUI_QE_CheckBox_Value00
static int tolua_QE_GUI_QE_GUI_QE_CheckBox_Value00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"QE_CheckBox",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_CheckBox* self = (QE_CheckBox*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'Value'", NULL);
#endif
  {
   // Gives the current state as a boolean, so box:SetValue(not box:Value()) flips it. With a
   // number this would go wrong, as not 0 is false in Lua.
   bool tolua_ret = (bool)  self->Value();
   tolua_pushboolean(tolua_S,(bool)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'Value'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: SetValue of class  QE_RadioButton */
#ifndef TOLUA_DISABLE_tolua_QE_GUI_QE_GUI_QE_RadioButton_SetValue00
static int tolua_QE_GUI_QE_GUI_QE_RadioButton_SetValue00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 // The type name keeps radio buttons and check boxes apart: both derive from QE_BaseWidget and
 // have methods of the same name, but neither object passes the other's check.
 if (
     !tolua_isusertype(tolua_S,1,"QE_RadioButton",0,&tolua_err) ||
     !tolua_isboolean(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_RadioButton* self = (QE_RadioButton*)  tolua_tousertype(tolua_S,1,0);
  bool on = ((bool)  tolua_toboolean(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'SetValue'", NULL);
#endif
  {
   // Only this one button is passed to the call. The wrapper knows nothing of a group, so
   // switching off neighbours is not done at this level.
   self->SetValue(on);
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

/* method: Value of class  QE_RadioButton */
#ifndef TOLUA_DISABLE_tolua_QE_GUI_QE_GUI_QE_RadioButton_Value00
static int tolua_QE_GUI_QE_GUI_QE_RadioButton_Value00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"QE_RadioButton",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_RadioButton* self = (QE_RadioButton*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'Value'", NULL);
#endif
  {
   // To find the chosen button of several, a script asks each in turn, since there is no call here
   // that returns an index for a set of radio buttons.
   bool tolua_ret = (bool)  self->Value();
   tolua_pushboolean(tolua_S,(bool)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'Value'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: SetValue of class  QE_TextControl */
#ifndef TOLUA_DISABLE_tolua_QE_GUI_QE_GUI_QE_TextControl_SetValue00
static int tolua_QE_GUI_QE_GUI_QE_TextControl_SetValue00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 // Accepts nil as well as text, and nil reaches the control as a null pointer. A script that means
 // an empty field should pass "" instead.
 if (
     !tolua_isusertype(tolua_S,1,"QE_TextControl",0,&tolua_err) ||
     !tolua_isstring(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_TextControl* self = (QE_TextControl*)  tolua_tousertype(tolua_S,1,0);
  const char* text = ((const char*)  tolua_tostring(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'SetValue'", NULL);
#endif
  {
   // The text is not compared with the control's kind here. A field made with FIELD_INT receives
   // letters just the same, and what it does with them is up to QE_TextControl.
   self->SetValue(text);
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

/* method: SetValue of class  QE_TextControl */
#ifndef TOLUA_DISABLE_tolua_QE_GUI_QE_GUI_QE_TextControl_SetValue01
static int tolua_QE_GUI_QE_GUI_QE_TextControl_SetValue01(lua_State* tolua_S)
{
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"QE_TextControl",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
 {
  QE_TextControl* self = (QE_TextControl*)  tolua_tousertype(tolua_S,1,0);
  int value = 0;
  if (!IntArgument(tolua_S,2,0,"QE_TextControl:SetValue",&value)) return 0;
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'SetValue'", NULL);
#endif
  {
   self->SetValue(value);
  }
 }
 return 0;
tolua_lerror:
 // Reached for text that Lua cannot read as a number, after both number tests have failed. Slot 2
 // still holds the original value, because testing for a number does not convert it.
 return tolua_QE_GUI_QE_GUI_QE_TextControl_SetValue00(tolua_S);
}
#endif //#ifndef TOLUA_DISABLE

/* method: SetValue of class  QE_TextControl */
#ifndef TOLUA_DISABLE_tolua_QE_GUI_QE_GUI_QE_TextControl_SetValue02
static int tolua_QE_GUI_QE_GUI_QE_TextControl_SetValue02(lua_State* tolua_S)
{
 tolua_Error tolua_err;
 // Needs its check in release builds too, since it is the entry that Lua calls for SetValue on a
 // text control and the only means of telling numbers from text.
 if (
     !tolua_isusertype(tolua_S,1,"QE_TextControl",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
 {
  QE_TextControl* self = (QE_TextControl*)  tolua_tousertype(tolua_S,1,0);
  float value = ((float)  tolua_tonumber(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'SetValue'", NULL);
#endif
  {
   // The C++ compiler picks the float overload of SetValue from the type of the local variable.
   // Declaring value with another type would silently choose a different overload.
   self->SetValue(value);
  }
 }
 return 0;
tolua_lerror:
 return tolua_QE_GUI_QE_GUI_QE_TextControl_SetValue01(tolua_S);
}
#endif //#ifndef TOLUA_DISABLE

/* method: SetWheelInc of class  QE_TextControl */
#ifndef TOLUA_DISABLE_tolua_QE_GUI_QE_GUI_QE_TextControl_SetWheelInc00
static int tolua_QE_GUI_QE_GUI_QE_TextControl_SetWheelInc00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"QE_TextControl",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_TextControl* self = (QE_TextControl*)  tolua_tousertype(tolua_S,1,0);
  // A fractional step such as 0.1 is kept as a float, so adding it ten times in single precision
  // need not give exactly 1.
  float step = ((float)  tolua_tonumber(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'SetWheelInc'", NULL);
#endif
  {
   self->SetWheelInc(step);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'SetWheelInc'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: Value of class  QE_TextControl */
#ifndef TOLUA_DISABLE_tolua_QE_GUI_QE_GUI_QE_TextControl_Value00
static int tolua_QE_GUI_QE_GUI_QE_TextControl_Value00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"QE_TextControl",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_TextControl* self = (QE_TextControl*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'Value'", NULL);
#endif
  {
   // Hands back the text as it stands in the control, without conversion. IntValue and FloatValue
   // are the calls that return numbers, so a script does not need tonumber on this result.
   const char* tolua_ret = (const char*)  self->Value();
   // The script receives a copy, so a string it keeps does not change when the user goes on typing
   // or when SetValue is called.
   tolua_pushstring(tolua_S,(const char*)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'Value'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: IntValue of class  QE_TextControl */
#ifndef TOLUA_DISABLE_tolua_QE_GUI_QE_GUI_QE_TextControl_IntValue00
static int tolua_QE_GUI_QE_GUI_QE_TextControl_IntValue00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"QE_TextControl",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_TextControl* self = (QE_TextControl*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'IntValue'", NULL);
#endif
  {
   // The conversion from text to int happens in QE_TextControl. No error signal comes along with
   // the number, so a script that has to tell a zero from unusable text needs Value or the
   // dialog's Validate.
   int tolua_ret = (int)  self->IntValue();
   tolua_pushnumber(tolua_S,(lua_Number)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'IntValue'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: FloatValue of class  QE_TextControl */
#ifndef TOLUA_DISABLE_tolua_QE_GUI_QE_GUI_QE_TextControl_FloatValue00
static int tolua_QE_GUI_QE_GUI_QE_TextControl_FloatValue00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"QE_TextControl",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_TextControl* self = (QE_TextControl*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'FloatValue'", NULL);
#endif
  {
   float tolua_ret = (float)  self->FloatValue();
   // The float is widened exactly, which makes hidden digits visible: a field holding 0.1 prints
   // as 0.1 in short formats but is not equal to the Lua literal 0.1.
   tolua_pushnumber(tolua_S,(lua_Number)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'FloatValue'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: SetConstantMessages of class  QE_TextControl */
#ifndef TOLUA_DISABLE_tolua_QE_GUI_QE_GUI_QE_TextControl_SetConstantMessages00
static int tolua_QE_GUI_QE_GUI_QE_TextControl_SetConstantMessages00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"QE_TextControl",0,&tolua_err) ||
     !tolua_isboolean(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_TextControl* self = (QE_TextControl*)  tolua_tousertype(tolua_S,1,0);
  // Takes a real boolean in checked builds, so SetConstantMessages(1) is refused. The setting
  // stays with the control and is not tracked here.
  bool on = ((bool)  tolua_toboolean(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'SetConstantMessages'", NULL);
#endif
  {
   self->SetConstantMessages(on);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'SetConstantMessages'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: AddItem of class  QE_Menu */
#ifndef TOLUA_DISABLE_tolua_QE_GUI_QE_GUI_QE_Menu_AddItem00
static int tolua_QE_GUI_QE_GUI_QE_Menu_AddItem00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 // Label, shortcut and message are required together. An item without a shortcut still needs a
 // number in slot 3, because there is no default to fall back on.
 if (
     !tolua_isusertype(tolua_S,1,"QE_Menu",0,&tolua_err) ||
     !tolua_isstring(tolua_S,2,0,&tolua_err) ||
     !tolua_isnumber(tolua_S,3,0,&tolua_err) ||
     !tolua_isnumber(tolua_S,4,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,5,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_Menu* self = (QE_Menu*)  tolua_tousertype(tolua_S,1,0);
  const char* label = ((const char*)  tolua_tostring(tolua_S,2,0));
  char shortcut = 0;
  // The shortcut is given as a number, not as text: the string "S" fails the number check, while
  // its character code 83 passes. CharArgument takes the place of IntArgument because the target
  // is a char, which cannot hold the range of an int.
  if (!CharArgument(tolua_S,3,0,"QE_Menu:AddItem",&shortcut)) return 0;
  int msg = 0;
  // This number is how the item is addressed later: SetEnabled, IsEnabled, SetChecked, IsChecked
  // and ItemLabel take a message and not a position. Nothing here checks that it is unique within
  // the menu.
  if (!IntArgument(tolua_S,4,0,"QE_Menu:AddItem",&msg)) return 0;
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'AddItem'", NULL);
#endif
  {
   // By now both numbers have been converted, so an item is added either complete or not at all.
   self->AddItem(label,shortcut,msg);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'AddItem'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: AddItemAlphabetically of class  QE_Menu */
#ifndef TOLUA_DISABLE_tolua_QE_GUI_QE_GUI_QE_Menu_AddItemAlphabetically00
static int tolua_QE_GUI_QE_GUI_QE_Menu_AddItemAlphabetically00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 // Takes the same arguments in the same slots as AddItem, so a script can change between the two
 // by name alone.
 if (
     !tolua_isusertype(tolua_S,1,"QE_Menu",0,&tolua_err) ||
     !tolua_isstring(tolua_S,2,0,&tolua_err) ||
     !tolua_isnumber(tolua_S,3,0,&tolua_err) ||
     !tolua_isnumber(tolua_S,4,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,5,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_Menu* self = (QE_Menu*)  tolua_tousertype(tolua_S,1,0);
  const char* label = ((const char*)  tolua_tostring(tolua_S,2,0));
  char shortcut = 0;
  // Failure ends the call before the message is read, and the label is then not added. The context
  // string carries this method's own name, so the report can be told from one raised by AddItem.
  if (!CharArgument(tolua_S,3,0,"QE_Menu:AddItemAlphabetically",&shortcut)) return 0;
  int msg = 0;
  if (!IntArgument(tolua_S,4,0,"QE_Menu:AddItemAlphabetically",&msg)) return 0;
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'AddItemAlphabetically'", NULL);
#endif
  {
   // Where the item ends up is decided in QE_Menu from the label. A script should not rely on the
   // order of its own calls afterwards and should address the item by its message.
   self->AddItemAlphabetically(label,shortcut,msg);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'AddItemAlphabetically'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: CountItems of class  QE_Menu */
#ifndef TOLUA_DISABLE_tolua_QE_GUI_QE_GUI_QE_Menu_CountItems00
static int tolua_QE_GUI_QE_GUI_QE_Menu_CountItems00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"QE_Menu",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_Menu* self = (QE_Menu*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'CountItems'", NULL);
#endif
  {
   // A count as an int, pushed as a number. It goes stale as soon as an item is added or removed,
   // so a loop that changes the menu should ask again.
   int tolua_ret = (int)  self->CountItems();
   tolua_pushnumber(tolua_S,(lua_Number)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'CountItems'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: RemoveAllItems of class  QE_Menu */
#ifndef TOLUA_DISABLE_tolua_QE_GUI_QE_GUI_QE_Menu_RemoveAllItems00
static int tolua_QE_GUI_QE_GUI_QE_Menu_RemoveAllItems00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"QE_Menu",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_Menu* self = (QE_Menu*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'RemoveAllItems'", NULL);
#endif
  {
   // The menu object itself stays valid and can be filled again; what the script holds is a
   // reference to the menu, not to its items.
   self->RemoveAllItems();
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'RemoveAllItems'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: SetEnabled of class  QE_Menu */
#ifndef TOLUA_DISABLE_tolua_QE_GUI_QE_GUI_QE_Menu_SetEnabled00
static int tolua_QE_GUI_QE_GUI_QE_Menu_SetEnabled00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 // The message comes before the flag. Passing them the wrong way round is caught in checked
 // builds, because true is not a number and a number is not a boolean.
 if (
     !tolua_isusertype(tolua_S,1,"QE_Menu",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isboolean(tolua_S,3,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,4,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_Menu* self = (QE_Menu*)  tolua_tousertype(tolua_S,1,0);
  int msg = 0;
  // Selects the item by message, so the call has no need of the item's position. No result is
  // returned, and a message that matches no item is therefore not reported through this wrapper.
  if (!IntArgument(tolua_S,2,0,"QE_Menu:SetEnabled",&msg)) return 0;
  bool on = ((bool)  tolua_toboolean(tolua_S,3,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'SetEnabled'", NULL);
#endif
  {
   self->SetEnabled(msg,on);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'SetEnabled'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: IsEnabled of class  QE_Menu */
#ifndef TOLUA_DISABLE_tolua_QE_GUI_QE_GUI_QE_Menu_IsEnabled00
static int tolua_QE_GUI_QE_GUI_QE_Menu_IsEnabled00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 // Not the IsEnabled of QE_View: QE_Menu is declared with QE_Layer as its base, and this version
 // asks about one item, so it needs the message as a second argument.
 if (
     !tolua_isusertype(tolua_S,1,"QE_Menu",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_Menu* self = (QE_Menu*)  tolua_tousertype(tolua_S,1,0);
  int msg = 0;
  if (!IntArgument(tolua_S,2,0,"QE_Menu:IsEnabled",&msg)) return 0;
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'IsEnabled'", NULL);
#endif
  {
   // Only a boolean comes back, so a disabled item and a message unknown to the menu may look the
   // same to the script, depending on what QE_Menu answers for the latter.
   bool tolua_ret = (bool)  self->IsEnabled(msg);
   tolua_pushboolean(tolua_S,(bool)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'IsEnabled'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: SetChecked of class  QE_Menu */
#ifndef TOLUA_DISABLE_tolua_QE_GUI_QE_GUI_QE_Menu_SetChecked00
static int tolua_QE_GUI_QE_GUI_QE_Menu_SetChecked00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 // Wants a number in slot 2. To mark an item by its text a script calls SetCheckedLabel, which has
 // a name of its own and so takes no part in an overload chain with this one.
 if (
     !tolua_isusertype(tolua_S,1,"QE_Menu",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isboolean(tolua_S,3,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,4,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_Menu* self = (QE_Menu*)  tolua_tousertype(tolua_S,1,0);
  int msg = 0;
  if (!IntArgument(tolua_S,2,0,"QE_Menu:SetChecked",&msg)) return 0;
  bool on = ((bool)  tolua_toboolean(tolua_S,3,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'SetChecked'", NULL);
#endif
  {
   // Changes the item named by the message and nothing else at this level. A script that wants a
   // single mark in the menu can call UncheckAll first and then this.
   self->SetChecked(msg,on);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'SetChecked'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: SetChecked of class  QE_Menu */
#ifndef TOLUA_DISABLE_tolua_QE_GUI_QE_GUI_QE_Menu_SetCheckedLabel00
static int tolua_QE_GUI_QE_GUI_QE_Menu_SetCheckedLabel00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 // Slot 2 holds text here. Lua lets numbers pass as strings, so SetCheckedLabel(5, true) is
 // accepted and looks for an item labelled "5", not for message 5.
 if (
     !tolua_isusertype(tolua_S,1,"QE_Menu",0,&tolua_err) ||
     !tolua_isstring(tolua_S,2,0,&tolua_err) ||
     !tolua_isboolean(tolua_S,3,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,4,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_Menu* self = (QE_Menu*)  tolua_tousertype(tolua_S,1,0);
  const char* label = ((const char*)  tolua_tostring(tolua_S,2,0));
  bool on = ((bool)  tolua_toboolean(tolua_S,3,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'SetChecked'", NULL);
#endif
  {
   // Calls the C++ overload of SetChecked that takes a string, chosen by the type of label. The
   // script name differs from the C++ name, which is why the error text for a null object says
   // SetChecked and the one for a bad argument says SetCheckedLabel.
   self->SetChecked(label,on);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'SetCheckedLabel'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: IsChecked of class  QE_Menu */
#ifndef TOLUA_DISABLE_tolua_QE_GUI_QE_GUI_QE_Menu_IsChecked00
static int tolua_QE_GUI_QE_GUI_QE_Menu_IsChecked00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"QE_Menu",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_Menu* self = (QE_Menu*)  tolua_tousertype(tolua_S,1,0);
  int msg = 0;
  // The message is converted before the object is tested, as in the other menu calls, so an
  // unusable number ends the call whatever the object is.
  if (!IntArgument(tolua_S,2,0,"QE_Menu:IsChecked",&msg)) return 0;
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'IsChecked'", NULL);
#endif
  {
   bool tolua_ret = (bool)  self->IsChecked(msg);
   // Pushes a boolean, which can be negated and given back to SetChecked to toggle an item:
   // menu:SetChecked(m, not menu:IsChecked(m)).
   tolua_pushboolean(tolua_S,(bool)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'IsChecked'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: UncheckAll of class  QE_Menu */
#ifndef TOLUA_DISABLE_tolua_QE_GUI_QE_GUI_QE_Menu_UncheckAll00
static int tolua_QE_GUI_QE_GUI_QE_Menu_UncheckAll00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"QE_Menu",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_Menu* self = (QE_Menu*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'UncheckAll'", NULL);
#endif
  {
   // Works on the whole menu, so it takes no message. The enabled state of items has its own call
   // and is not mentioned in this one.
   self->UncheckAll();
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'UncheckAll'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: FirstChecked of class  QE_Menu */
#ifndef TOLUA_DISABLE_tolua_QE_GUI_QE_GUI_QE_Menu_FirstChecked00
static int tolua_QE_GUI_QE_GUI_QE_Menu_FirstChecked00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"QE_Menu",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_Menu* self = (QE_Menu*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'FirstChecked'", NULL);
#endif
  {
   // One of three ways to ask for the checked item: this one returns an int straight from
   // FirstChecked, while the next two return the message and the label. The wrapper does not turn
   // any special value into nil, so the script sees the number as it is.
   int tolua_ret = (int)  self->FirstChecked();
   tolua_pushnumber(tolua_S,(lua_Number)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'FirstChecked'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: FirstCheckedMsg of class  QE_Menu */
#ifndef TOLUA_DISABLE_tolua_QE_GUI_QE_GUI_QE_Menu_FirstCheckedMsg00
static int tolua_QE_GUI_QE_GUI_QE_Menu_FirstCheckedMsg00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"QE_Menu",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_Menu* self = (QE_Menu*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'FirstCheckedMsg'", NULL);
#endif
  {
   // The number is in the same terms as the msg argument of the other menu calls, so it can be
   // passed on to ItemLabel or SetChecked directly.
   int tolua_ret = (int)  self->FirstCheckedMsg();
   tolua_pushnumber(tolua_S,(lua_Number)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'FirstCheckedMsg'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: FirstCheckedLabel of class  QE_Menu */
#ifndef TOLUA_DISABLE_tolua_QE_GUI_QE_GUI_QE_Menu_FirstCheckedLabel00
static int tolua_QE_GUI_QE_GUI_QE_Menu_FirstCheckedLabel00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"QE_Menu",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_Menu* self = (QE_Menu*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'FirstCheckedLabel'", NULL);
#endif
  {
   // A null pointer from the menu reaches the script as nil and an empty label as "". Lua treats
   // "" as true, so the two cases can be told apart with a plain if.
   const char* tolua_ret = (const char*)  self->FirstCheckedLabel();
   tolua_pushstring(tolua_S,(const char*)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'FirstCheckedLabel'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: ItemLabel of class  QE_Menu */
#ifndef TOLUA_DISABLE_tolua_QE_GUI_QE_GUI_QE_Menu_ItemLabel00
static int tolua_QE_GUI_QE_GUI_QE_Menu_ItemLabel00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"QE_Menu",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_Menu* self = (QE_Menu*)  tolua_tousertype(tolua_S,1,0);
  int msg = 0;
  // The lookup is by message, not by position. Walking through a menu from 1 to CountItems works
  // with this call only if the items were given those numbers as messages.
  if (!IntArgument(tolua_S,2,0,"QE_Menu:ItemLabel",&msg)) return 0;
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'ItemLabel'", NULL);
#endif
  {
   const char* tolua_ret = (const char*)  self->ItemLabel(msg);
   // The label is copied into Lua, so the string stays usable after the item has been removed or
   // the menu emptied.
   tolua_pushstring(tolua_S,(const char*)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'ItemLabel'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: SetMenu of class  QE_PopupMenu */
#ifndef TOLUA_DISABLE_tolua_QE_GUI_QE_GUI_QE_PopupMenu_SetMenu00
static int tolua_QE_GUI_QE_GUI_QE_PopupMenu_SetMenu00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 // The menu argument is tested for its type but not for nil, unlike arguments taken by reference.
 // It is passed on as a pointer, so nil is let through as a null menu.
 if (
     !tolua_isusertype(tolua_S,1,"QE_PopupMenu",0,&tolua_err) ||
     !tolua_isusertype(tolua_S,2,"QE_Menu",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_PopupMenu* self = (QE_PopupMenu*)  tolua_tousertype(tolua_S,1,0);
  QE_Menu* menu = ((QE_Menu*)  tolua_tousertype(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'SetMenu'", NULL);
#endif
  {
   // Passing the menu does not change how Lua treats it: no ownership call is made here, so any
   // transfer to the popup is a matter for SetMenu itself.
   self->SetMenu(menu);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'SetMenu'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: Menu of class  QE_PopupMenu */
#ifndef TOLUA_DISABLE_tolua_QE_GUI_QE_GUI_QE_PopupMenu_Menu00
static int tolua_QE_GUI_QE_GUI_QE_PopupMenu_Menu00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"QE_PopupMenu",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_PopupMenu* self = (QE_PopupMenu*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'Menu'", NULL);
#endif
  {
   // Shares its name with the module function Menu, but the two live in different tables:
   // popup:Menu() fetches the attached menu, while QE.GUI.Menu(title) makes a new one.
   QE_Menu* tolua_ret = (QE_Menu*)  self->Menu();
    // Boxes the bare pointer without registering it for collection, so Lua will not free the menu
    // when the script drops it. A null pointer is pushed as nil.
    tolua_pushusertype(tolua_S,(void*)tolua_ret,"QE_Menu");
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'Menu'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: SetDialog of class  QE_PopupDialog */
#ifndef TOLUA_DISABLE_tolua_QE_GUI_QE_GUI_QE_PopupDialog_SetDialog00
static int tolua_QE_GUI_QE_GUI_QE_PopupDialog_SetDialog00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 // Asks for QE_Dialog, the base class. A QE_SimpleDialog made by a script passes because the open
 // function declares QE_Dialog as its base.
 if (
     !tolua_isusertype(tolua_S,1,"QE_PopupDialog",0,&tolua_err) ||
     !tolua_isusertype(tolua_S,2,"QE_Dialog",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_PopupDialog* self = (QE_PopupDialog*)  tolua_tousertype(tolua_S,1,0);
  // Nil arrives as a null pointer, since there is no separate nil test for a pointer argument.
  // What a null dialog means is up to QE_PopupDialog.
  QE_Dialog* dialog = ((QE_Dialog*)  tolua_tousertype(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'SetDialog'", NULL);
#endif
  {
   // A dialog made with new_local is still due for collection by Lua after this call, as the
   // wrapper does not lift that mark. The script has to keep a reference for as long as the popup
   // uses the dialog.
   self->SetDialog(dialog);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'SetDialog'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: Dialog of class  QE_PopupDialog */
#ifndef TOLUA_DISABLE_tolua_QE_GUI_QE_GUI_QE_PopupDialog_Dialog00
static int tolua_QE_GUI_QE_GUI_QE_PopupDialog_Dialog00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"QE_PopupDialog",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_PopupDialog* self = (QE_PopupDialog*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'Dialog'", NULL);
#endif
  {
   QE_Dialog* tolua_ret = (QE_Dialog*)  self->Dialog();
    // Pushed under the name QE_Dialog, the static type known here. tolua keeps one box per
    // address, so an object that is already known to Lua comes back as the same userdata and not
    // as a second one.
    tolua_pushusertype(tolua_S,(void*)tolua_ret,"QE_Dialog");
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'Dialog'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: CountItems of class  QE_TextList */
#ifndef TOLUA_DISABLE_tolua_QE_GUI_QE_GUI_QE_TextList_CountItems00
static int tolua_QE_GUI_QE_GUI_QE_TextList_CountItems00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"QE_TextList",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_TextList* self = (QE_TextList*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'CountItems'", NULL);
#endif
  {
   // Counts the entries of the list. It is a different wrapper from the menu's CountItems,
   // although scripts use the same name, because the type in slot 1 is checked against
   // QE_TextList.
   int tolua_ret = (int)  self->CountItems();
   tolua_pushnumber(tolua_S,(lua_Number)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'CountItems'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: GetItem of class  QE_TextList */
#ifndef TOLUA_DISABLE_tolua_QE_GUI_QE_GUI_QE_TextList_GetItem00
static int tolua_QE_GUI_QE_GUI_QE_TextList_GetItem00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"QE_TextList",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_TextList* self = (QE_TextList*)  tolua_tousertype(tolua_S,1,0);
  int index = 0;
  // The index is passed on exactly as given. No shift is made for Lua's habit of counting from 1,
  // so a script has to count the way QE_TextList does.
  if (!IntArgument(tolua_S,2,0,"QE_TextList:GetItem",&index)) return 0;
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'GetItem'", NULL);
#endif
  {
   const char* tolua_ret = (const char*)  self->GetItem(index);
   // Pushes a copy of the label, or nil if the list returned a null pointer. A script that steps
   // through the list should allow for nil before joining the result to other text.
   tolua_pushstring(tolua_S,(const char*)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'GetItem'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: AddItem of class  QE_TextList */
#ifndef TOLUA_DISABLE_tolua_QE_GUI_QE_GUI_QE_TextList_AddItem00
static int tolua_QE_GUI_QE_GUI_QE_TextList_AddItem00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 // A list entry consists of text only, without the shortcut and message of a menu item. Entries
 // are addressed by index afterwards, which is why the calls below take a number.
 if (
     !tolua_isusertype(tolua_S,1,"QE_TextList",0,&tolua_err) ||
     !tolua_isstring(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_TextList* self = (QE_TextList*)  tolua_tousertype(tolua_S,1,0);
  const char* label = ((const char*)  tolua_tostring(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'AddItem'", NULL);
#endif
  {
   // No index is returned for the new entry, so a script that wants to change it later has to work
   // out the position itself, for instance from CountItems.
   self->AddItem(label);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'AddItem'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: AddItemAlphabetically of class  QE_TextList */
#ifndef TOLUA_DISABLE_tolua_QE_GUI_QE_GUI_QE_TextList_AddItemAlphabetically00
static int tolua_QE_GUI_QE_GUI_QE_TextList_AddItemAlphabetically00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"QE_TextList",0,&tolua_err) ||
     !tolua_isstring(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_TextList* self = (QE_TextList*)  tolua_tousertype(tolua_S,1,0);
  // The pointer leads into Lua's own string, which lives at least until the wrapper returns. The
  // list has to take a copy if the text is to be shown later.
  const char* label = ((const char*)  tolua_tostring(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'AddItemAlphabetically'", NULL);
#endif
  {
   // May place the entry anywhere in the list, so indices a script noted earlier can refer to
   // other entries after this call.
   self->AddItemAlphabetically(label);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'AddItemAlphabetically'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: RemoveItem of class  QE_TextList */
#ifndef TOLUA_DISABLE_tolua_QE_GUI_QE_GUI_QE_TextList_RemoveItem00
static int tolua_QE_GUI_QE_GUI_QE_TextList_RemoveItem00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"QE_TextList",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_TextList* self = (QE_TextList*)  tolua_tousertype(tolua_S,1,0);
  int index = 0;
  // On failure the list is left as it was. The conversion is not a range check against CountItems;
  // that is for RemoveItem to deal with.
  if (!IntArgument(tolua_S,2,0,"QE_TextList:RemoveItem",&index)) return 0;
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'RemoveItem'", NULL);
#endif
  {
   // Removing from the front while counting upwards skips entries if later ones move down. Going
   // from the last index to the first avoids this.
   self->RemoveItem(index);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'RemoveItem'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: SetSelItem of class  QE_TextList */
#ifndef TOLUA_DISABLE_tolua_QE_GUI_QE_GUI_QE_TextList_SetSelItem00
static int tolua_QE_GUI_QE_GUI_QE_TextList_SetSelItem00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"QE_TextList",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_TextList* self = (QE_TextList*)  tolua_tousertype(tolua_S,1,0);
  int index = 0;
  if (!IntArgument(tolua_S,2,0,"QE_TextList:SetSelItem",&index)) return 0;
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'SetSelItem'", NULL);
#endif
  {
   self->SetSelItem(index);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'SetSelItem'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: SetSelItem of class  QE_TextList */
#ifndef TOLUA_DISABLE_tolua_QE_GUI_QE_GUI_QE_TextList_SetSelItem01
static int tolua_QE_GUI_QE_GUI_QE_TextList_SetSelItem01(lua_State* tolua_S)
{
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"QE_TextList",0,&tolua_err) ||
     !tolua_isstring(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
 {
  QE_TextList* self = (QE_TextList*)  tolua_tousertype(tolua_S,1,0);
  const char* label = ((const char*)  tolua_tostring(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'SetSelItem'", NULL);
#endif
  {
   // The label form yields one boolean, which tells the script what the search for the label
   // returned. The index form has no result, and the two wrappers return 1 and 0 to match.
   bool tolua_ret = (bool)  self->SetSelItem(label);
   tolua_pushboolean(tolua_S,(bool)tolua_ret);
  }
 }
 return 1;
tolua_lerror:
 return tolua_QE_GUI_QE_GUI_QE_TextList_SetSelItem00(tolua_S);
}
#endif //#ifndef TOLUA_DISABLE

/* method: SelItem of class  QE_TextList */
#ifndef TOLUA_DISABLE_tolua_QE_GUI_QE_GUI_QE_TextList_SelItem00
static int tolua_QE_GUI_QE_GUI_QE_TextList_SelItem00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"QE_TextList",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_TextList* self = (QE_TextList*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'SelItem'", NULL);
#endif
  {
   // Uses the same index counting as GetItem and RemoveItem, with nothing added or taken away
   // here, so the result can be passed to them unchanged.
   int tolua_ret = (int)  self->SelItem();
   tolua_pushnumber(tolua_S,(lua_Number)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'SelItem'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: SelItemLabel of class  QE_TextList */
#ifndef TOLUA_DISABLE_tolua_QE_GUI_QE_GUI_QE_TextList_SelItemLabel00
static int tolua_QE_GUI_QE_GUI_QE_TextList_SelItemLabel00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"QE_TextList",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_TextList* self = (QE_TextList*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'SelItemLabel'", NULL);
#endif
  {
   // Saves a script the step from SelItem to GetItem and avoids handling an index at all. A null
   // pointer, if the list gives one, becomes nil in Lua.
   const char* tolua_ret = (const char*)  self->SelItemLabel();
   tolua_pushstring(tolua_S,(const char*)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'SelItemLabel'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: SetItemLabel of class  QE_TextList */
#ifndef TOLUA_DISABLE_tolua_QE_GUI_QE_GUI_QE_TextList_SetItemLabel00
static int tolua_QE_GUI_QE_GUI_QE_TextList_SetItemLabel00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 // Index first, then text. A swapped call such as SetItemLabel("a", 2) is caught at slot 2, since
 // "a" is no number, but SetItemLabel("1", 2) passes, as Lua converts between numbers and strings.
 if (
     !tolua_isusertype(tolua_S,1,"QE_TextList",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isstring(tolua_S,3,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,4,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_TextList* self = (QE_TextList*)  tolua_tousertype(tolua_S,1,0);
  int index = 0;
  if (!IntArgument(tolua_S,2,0,"QE_TextList:SetItemLabel",&index)) return 0;
  // Read after the index has been accepted. Nil passes the string test and would arrive as a null
  // label, so a script that wants a blank entry passes "".
  const char* label = ((const char*)  tolua_tostring(tolua_S,3,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'SetItemLabel'", NULL);
#endif
  {
   // Changes the text in place, so by this call the entry keeps its index; the alphabetical
   // position is not recomputed at this level.
   self->SetItemLabel(index,label);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'SetItemLabel'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: SetValue of class  QE_ColorSwatch */
#ifndef TOLUA_DISABLE_tolua_QE_GUI_QE_GUI_QE_ColorSwatch_SetValue00
static int tolua_QE_GUI_QE_GUI_QE_ColorSwatch_SetValue00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 // The colour is one rgb_color object and not separate components, so swatch:SetValue(255, 0, 0)
 // fails on argument 2. Nil is refused as well, since the object is copied in the next step.
 if (
     !tolua_isusertype(tolua_S,1,"QE_ColorSwatch",0,&tolua_err) ||
     (tolua_isvaluenil(tolua_S,2,&tolua_err) || !tolua_isusertype(tolua_S,2,"rgb_color",0,&tolua_err)) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_ColorSwatch* self = (QE_ColorSwatch*)  tolua_tousertype(tolua_S,1,0);
  // Copies the colour out of the script's object. After this line the swatch and the script no
  // longer share memory, so a later change to the script's rgb_color does not reach the swatch.
  rgb_color color = *((rgb_color*)  tolua_tousertype(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'SetValue'", NULL);
#endif
  {
   self->SetValue(color);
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

/* method: Value of class  QE_ColorSwatch */
#ifndef TOLUA_DISABLE_tolua_QE_GUI_QE_GUI_QE_ColorSwatch_Value00
static int tolua_QE_GUI_QE_GUI_QE_ColorSwatch_Value00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"QE_ColorSwatch",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_ColorSwatch* self = (QE_ColorSwatch*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'Value'", NULL);
#endif
  {
   // Held in a local first, because the result is a value and needs an address before it can be
   // copied for Lua.
   rgb_color tolua_ret = (rgb_color)  self->Value();
   {
#ifdef __cplusplus
    // Makes a fresh heap copy at each call. Editing the returned colour in a script therefore
    // leaves the swatch alone until the colour is given back through SetValue.
    void* tolua_obj = Mtolua_new((rgb_color)(tolua_ret));
     tolua_pushusertype(tolua_S,tolua_obj,"rgb_color");
    // Registers the copy for collection. It follows the push because lua_gettop has to point at
    // the new userdata; placed earlier it would mark whatever was on top of the stack before.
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
 tolua_error(tolua_S,"#ferror in function 'Value'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: SetValue of class  QE_AngleWidget */
#ifndef TOLUA_DISABLE_tolua_QE_GUI_QE_GUI_QE_AngleWidget_SetValue00
static int tolua_QE_GUI_QE_GUI_QE_AngleWidget_SetValue00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"QE_AngleWidget",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_AngleWidget* self = (QE_AngleWidget*)  tolua_tousertype(tolua_S,1,0);
  // The angle is passed in the widget's own unit and is neither converted nor wrapped to one turn
  // here.
  float angle = ((float)  tolua_tonumber(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'SetValue'", NULL);
#endif
  {
   self->SetValue(angle);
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

/* method: Value of class  QE_AngleWidget */
#ifndef TOLUA_DISABLE_tolua_QE_GUI_QE_GUI_QE_AngleWidget_Value00
static int tolua_QE_GUI_QE_GUI_QE_AngleWidget_Value00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"QE_AngleWidget",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_AngleWidget* self = (QE_AngleWidget*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'Value'", NULL);
#endif
  {
   // Returned as a float and widened, so SetValue(0.1) followed by Value() yields 0.10000000149 at
   // best, not the double 0.1 the script started from.
   float tolua_ret = (float)  self->Value();
   tolua_pushnumber(tolua_S,(lua_Number)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'Value'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* function: ScriptStaticText */
#ifndef TOLUA_DISABLE_tolua_QE_GUI_QE_GUI_StaticText00
static int tolua_QE_GUI_QE_GUI_StaticText00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 // A plain function of the module, called with a dot: QE.GUI.StaticText("Name"). The text is in
 // slot 1, and a colon call would put the module table there and fail this test.
 if (
     !tolua_isstring(tolua_S,1,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  const char* text = ((const char*)  tolua_tostring(tolua_S,1,0));
  {
   QE_StaticText* tolua_ret = (QE_StaticText*)  ScriptStaticText(text);
    // The widget is boxed without tolua_register_gc, so Lua does not delete it when the variable
    // goes out of use. The factories that follow do the same; the object's life is settled on the
    // C++ side.
    tolua_pushusertype(tolua_S,(void*)tolua_ret,"QE_StaticText");
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'StaticText'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* function: ScriptDynamicText */
#ifndef TOLUA_DISABLE_tolua_QE_GUI_QE_GUI_DynamicText00
static int tolua_QE_GUI_QE_GUI_DynamicText00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 // The width is optional but, once given, has to be a number. DynamicText("x") passes and
 // DynamicText("x", nil) does not.
 if (
     !tolua_isstring(tolua_S,1,0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,1,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  const char* text = ((const char*)  tolua_tostring(tolua_S,1,0));
  int width = 0;
  // A missing width becomes 0, and ScriptDynamicText is left to give that value a meaning. The
  // context string is the C++ function's name, as for the other factories, not the shorter name
  // scripts use.
  if (!IntArgument(tolua_S,2,0,"ScriptDynamicText",&width)) return 0;
  {
   QE_DynamicText* tolua_ret = (QE_DynamicText*)  ScriptDynamicText(text,width);
    tolua_pushusertype(tolua_S,(void*)tolua_ret,"QE_DynamicText");
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'DynamicText'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* function: ScriptDivider */
#ifndef TOLUA_DISABLE_tolua_QE_GUI_QE_GUI_Divider00
static int tolua_QE_GUI_QE_GUI_Divider00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 // The direction has to be stated: Divider() is an error, and Divider(nil) counts as false, that
 // is, not vertical.
 if (
     !tolua_isboolean(tolua_S,1,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  bool vertical = ((bool)  tolua_toboolean(tolua_S,1,0));
  {
   QE_Divider* tolua_ret = (QE_Divider*)  ScriptDivider(vertical);
    // A divider has no methods of its own in the module. The type name still matters, because it
    // gives the object the inherited Redraw and Enable and lets AddChild accept it.
    tolua_pushusertype(tolua_S,(void*)tolua_ret,"QE_Divider");
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'Divider'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* function: ScriptButton */
#ifndef TOLUA_DISABLE_tolua_QE_GUI_QE_GUI_Button00
static int tolua_QE_GUI_QE_GUI_Button00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isstring(tolua_S,1,0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,1,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  const char* label = ((const char*)  tolua_tostring(tolua_S,1,0));
  int msg = 0;
  // A button made without a message number gets 0. Several buttons made that way cannot be told
  // apart by their message, so a script that reacts to presses should pass distinct numbers.
  if (!IntArgument(tolua_S,2,0,"ScriptButton",&msg)) return 0;
  {
   // The label may be a null pointer if the script passed nil, so ScriptButton is the place where
   // that case has to be handled.
   QE_Button* tolua_ret = (QE_Button*)  ScriptButton(label,msg);
    tolua_pushusertype(tolua_S,(void*)tolua_ret,"QE_Button");
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'Button'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* function: ScriptCheckBox */
#ifndef TOLUA_DISABLE_tolua_QE_GUI_QE_GUI_CheckBox00
static int tolua_QE_GUI_QE_GUI_CheckBox00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 // Only a label and a message are taken. The initial state is no parameter, so a script that wants
 // the box ticked calls SetValue(true) on the result.
 if (
     !tolua_isstring(tolua_S,1,0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,1,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  const char* label = ((const char*)  tolua_tostring(tolua_S,1,0));
  int msg = 0;
  if (!IntArgument(tolua_S,2,0,"ScriptCheckBox",&msg)) return 0;
  {
   QE_CheckBox* tolua_ret = (QE_CheckBox*)  ScriptCheckBox(label,msg);
    // The type name pushed here decides which methods the script can call. It has to match the
    // pointer's real class, because tolua_tousertype later casts the address back without looking
    // at the object.
    tolua_pushusertype(tolua_S,(void*)tolua_ret,"QE_CheckBox");
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'CheckBox'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* function: ScriptRadioButton */
#ifndef TOLUA_DISABLE_tolua_QE_GUI_QE_GUI_RadioButton00
static int tolua_QE_GUI_QE_GUI_RadioButton00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isstring(tolua_S,1,0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,1,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  const char* label = ((const char*)  tolua_tostring(tolua_S,1,0));
  int msg = 0;
  // Message 0 is used when the number is left out. Nothing ties radio buttons together by message
  // in this wrapper; each call makes one independent button.
  if (!IntArgument(tolua_S,2,0,"ScriptRadioButton",&msg)) return 0;
  {
   // Passes the label and message in the same order as the check box factory, so the two kinds can
   // be exchanged in a script by changing the function name only.
   QE_RadioButton* tolua_ret = (QE_RadioButton*)  ScriptRadioButton(label,msg);
    tolua_pushusertype(tolua_S,(void*)tolua_ret,"QE_RadioButton");
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'RadioButton'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* function: ScriptTextControl */
#ifndef TOLUA_DISABLE_tolua_QE_GUI_QE_GUI_TextControl00
static int tolua_QE_GUI_QE_GUI_TextControl00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 // The width stands first and is required, unlike in DynamicText, where the text leads and the
 // width may be missing. TextControl("abc", 80) fails on argument 1.
 if (
     !tolua_isnumber(tolua_S,1,0,&tolua_err) ||
     !tolua_isstring(tolua_S,2,0,&tolua_err) ||
     !tolua_isnumber(tolua_S,3,1,&tolua_err) ||
     !tolua_isnumber(tolua_S,4,1,&tolua_err) ||
     !tolua_isnoobj(tolua_S,5,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  int width = 0;
  if (!IntArgument(tolua_S,1,0,"ScriptTextControl",&width)) return 0;
  const char* text = ((const char*)  tolua_tostring(tolua_S,2,0));
  int msg = 0;
  // Optional arguments are filled by position, so a script that wants to give the kind in slot 4
  // has to give a message in slot 3 as well, for example TextControl(80, "", 0, QE.GUI.FIELD_INT).
  if (!IntArgument(tolua_S,3,0,"ScriptTextControl",&msg)) return 0;
  int kind = 0;
  // Scripts pass one of the FIELD_ constants that the open function exports. A missing kind
  // becomes the literal 0, whatever name that number has among them.
  if (!IntArgument(tolua_S,4,0,"ScriptTextControl",&kind)) return 0;
  {
   QE_TextControl* tolua_ret = (QE_TextControl*)  ScriptTextControl(width,text,msg,kind);
    tolua_pushusertype(tolua_S,(void*)tolua_ret,"QE_TextControl");
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'TextControl'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* function: ScriptMenu */
#ifndef TOLUA_DISABLE_tolua_QE_GUI_QE_GUI_Menu00
static int tolua_QE_GUI_QE_GUI_Menu00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isstring(tolua_S,1,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  const char* title = ((const char*)  tolua_tostring(tolua_S,1,0));
  {
   // Creates the menu empty except for its title; items follow through AddItem. The title is read
   // from a dot call, so it sits in slot 1.
   QE_Menu* tolua_ret = (QE_Menu*)  ScriptMenu(title);
    // The pointer is not marked for collection, so dropping the variable in the script does not
    // free the menu. This lets a script hand a menu to a popup without keeping its own reference
    // just to stop Lua from deleting it.
    tolua_pushusertype(tolua_S,(void*)tolua_ret,"QE_Menu");
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'Menu'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* function: ScriptPopupMenu */
#ifndef TOLUA_DISABLE_tolua_QE_GUI_QE_GUI_PopupMenu00
static int tolua_QE_GUI_QE_GUI_PopupMenu00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isnumber(tolua_S,1,0,&tolua_err) ||
     !tolua_isboolean(tolua_S,2,1,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  int width = 0;
  if (!IntArgument(tolua_S,1,0,"ScriptPopupMenu",&width)) return 0;
  // The default true applies only when slot 2 does not exist. PopupMenu(100) gives radio = true,
  // but PopupMenu(100, nil) passes the check, reads nil as false and gives radio = false.
  bool radio = ((bool)  tolua_toboolean(tolua_S,2,true));
  {
   // The popup is made without a menu argument; a script attaches or fetches the menu with SetMenu
   // and Menu on the result.
   QE_PopupMenu* tolua_ret = (QE_PopupMenu*)  ScriptPopupMenu(width,radio);
    tolua_pushusertype(tolua_S,(void*)tolua_ret,"QE_PopupMenu");
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'PopupMenu'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* function: ScriptPopupDialog */
#ifndef TOLUA_DISABLE_tolua_QE_GUI_QE_GUI_PopupDialog00
static int tolua_QE_GUI_QE_GUI_PopupDialog00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 // Two optional arguments of different types follow the label. PopupDialog("More", 5) is refused,
 // because 5 would have to be a boolean; the message can only be given after the flag.
 if (
     !tolua_isstring(tolua_S,1,0,&tolua_err) ||
     !tolua_isboolean(tolua_S,2,1,&tolua_err) ||
     !tolua_isnumber(tolua_S,3,1,&tolua_err) ||
     !tolua_isnoobj(tolua_S,4,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  const char* label = ((const char*)  tolua_tostring(tolua_S,1,0));
  // Missing and nil both end as false here, since the default is false too. This differs from the
  // radio flag of PopupMenu, where the two cases part.
  bool keepOpen = ((bool)  tolua_toboolean(tolua_S,2,false));
  int msg = 0;
  if (!IntArgument(tolua_S,3,0,"ScriptPopupDialog",&msg)) return 0;
  {
   // Creates only the button-like widget for the dialog. The dialog itself is attached afterwards
   // with SetDialog, so until then there may be none to open.
   QE_PopupDialog* tolua_ret = (QE_PopupDialog*)  ScriptPopupDialog(label,keepOpen,msg);
    tolua_pushusertype(tolua_S,(void*)tolua_ret,"QE_PopupDialog");
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'PopupDialog'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* function: ScriptTextList */
#ifndef TOLUA_DISABLE_tolua_QE_GUI_QE_GUI_TextList00
static int tolua_QE_GUI_QE_GUI_TextList00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isnumber(tolua_S,1,0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnumber(tolua_S,3,1,&tolua_err) ||
     !tolua_isnoobj(tolua_S,4,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  int width = 0;
  // Width and height are both required and read in that order. Each conversion can end the call,
  // so no list is created unless both sizes and the message are usable.
  if (!IntArgument(tolua_S,1,0,"ScriptTextList",&width)) return 0;
  int height = 0;
  if (!IntArgument(tolua_S,2,0,"ScriptTextList",&height)) return 0;
  int msg = 0;
  // The message is the only optional part and falls back to 0, as in the button factories.
  if (!IntArgument(tolua_S,3,0,"ScriptTextList",&msg)) return 0;
  {
   QE_TextList* tolua_ret = (QE_TextList*)  ScriptTextList(width,height,msg);
    tolua_pushusertype(tolua_S,(void*)tolua_ret,"QE_TextList");
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'TextList'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* function: ScriptColorSwatch */
#ifndef TOLUA_DISABLE_tolua_QE_GUI_QE_GUI_ColorSwatch00
static int tolua_QE_GUI_QE_GUI_ColorSwatch00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isboolean(tolua_S,1,0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,1,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  // States whether alpha is wanted, not an alpha value: ColorSwatch(255) fails because a number is
  // not a boolean.
  bool alpha = ((bool)  tolua_toboolean(tolua_S,1,0));
  int msg = 0;
  if (!IntArgument(tolua_S,2,0,"ScriptColorSwatch",&msg)) return 0;
  {
   // The swatch starts with a colour chosen in C++. A script sets its own by passing an rgb_color
   // object to SetValue afterwards.
   QE_ColorSwatch* tolua_ret = (QE_ColorSwatch*)  ScriptColorSwatch(alpha,msg);
    tolua_pushusertype(tolua_S,(void*)tolua_ret,"QE_ColorSwatch");
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'ColorSwatch'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* function: ScriptAngleWidget */
#ifndef TOLUA_DISABLE_tolua_QE_GUI_QE_GUI_AngleWidget00
static int tolua_QE_GUI_QE_GUI_AngleWidget00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 // The single argument is optional, so AngleWidget() is a complete call. The emptiness test on
 // slot 2 still rejects a second argument, such as an initial angle.
 if (
     !tolua_isnumber(tolua_S,1,1,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  int msg = 0;
  // Slot 1 holds the message here, since there is no label or size before it. A number meant as an
  // angle would be taken as the message.
  if (!IntArgument(tolua_S,1,0,"ScriptAngleWidget",&msg)) return 0;
  {
   QE_AngleWidget* tolua_ret = (QE_AngleWidget*)  ScriptAngleWidget(msg);
    tolua_pushusertype(tolua_S,(void*)tolua_ret,"QE_AngleWidget");
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'AngleWidget'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: AddChild of class  QE_LayoutView */
#ifndef TOLUA_DISABLE_tolua_QE_GUI_QE_GUI_QE_LayoutView_AddChild00
static int tolua_QE_GUI_QE_GUI_QE_LayoutView_AddChild00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 // Accepts any object whose declared bases lead to QE_View, so widgets and nested layout views can
 // both be added. Menus and dialogs do not qualify, as the open function gives them QE_Layer and
 // QE_Dialog as bases.
 if (
     !tolua_isusertype(tolua_S,1,"QE_LayoutView",0,&tolua_err) ||
     !tolua_isusertype(tolua_S,2,"QE_View",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,3,1,&tolua_err) ||
     !tolua_isnumber(tolua_S,4,1,&tolua_err) ||
     !tolua_isnoobj(tolua_S,5,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_LayoutView* self = (QE_LayoutView*)  tolua_tousertype(tolua_S,1,0);
  // A pointer argument without a nil test: AddChild(nil) passes the checks and arrives as a null
  // view. The usual cause is an unset variable in the script.
  QE_View* view = ((QE_View*)  tolua_tousertype(tolua_S,2,0));
  int alignment = 0;
  // The default alignment here is 1, while PushH and PushV use 0. layout:AddChild(w) therefore
  // calls AddChild(w, 1, 0); the number is a literal and does not follow later changes to the
  // ALIGN_ constants.
  if (!IntArgument(tolua_S,3,1,"QE_LayoutView:AddChild",&alignment)) return 0;
  int indent = 0;
  // An indent for one child only, 0 if absent. To give it, a script has to state the alignment
  // too, because the arguments are positional.
  if (!IntArgument(tolua_S,4,0,"QE_LayoutView:AddChild",&indent)) return 0;
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'AddChild'", NULL);
#endif
  {
   self->AddChild(view,alignment,indent);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'AddChild'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: AddPadding of class  QE_LayoutView */
#ifndef TOLUA_DISABLE_tolua_QE_GUI_QE_GUI_QE_LayoutView_AddPadding00
static int tolua_QE_GUI_QE_GUI_QE_LayoutView_AddPadding00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"QE_LayoutView",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,1,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_LayoutView* self = (QE_LayoutView*)  tolua_tousertype(tolua_S,1,0);
  int size = 0;
  // layout:AddPadding() uses 8. The figure is written out here and is not read from
  // DEFAULT_PADDING, so changing that constant leaves this default as it is.
  if (!IntArgument(tolua_S,2,8,"QE_LayoutView:AddPadding",&size)) return 0;
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'AddPadding'", NULL);
#endif
  {
   // Adds space at the current place in the layout, so the call belongs between the AddChild calls
   // it is meant to separate.
   self->AddPadding(size);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'AddPadding'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: Indent of class  QE_LayoutView */
#ifndef TOLUA_DISABLE_tolua_QE_GUI_QE_GUI_QE_LayoutView_Indent00
static int tolua_QE_GUI_QE_GUI_QE_LayoutView_Indent00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"QE_LayoutView",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,1,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_LayoutView* self = (QE_LayoutView*)  tolua_tousertype(tolua_S,1,0);
  int amount = 0;
  // Uses 16 if no amount is given. Unindent has the same default, so a bare Indent() and
  // Unindent() pair cancels out; if one default is changed, the other has to follow.
  if (!IntArgument(tolua_S,2,16,"QE_LayoutView:Indent",&amount)) return 0;
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'Indent'", NULL);
#endif
  {
   self->Indent(amount);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'Indent'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: Unindent of class  QE_LayoutView */
#ifndef TOLUA_DISABLE_tolua_QE_GUI_QE_GUI_QE_LayoutView_Unindent00
static int tolua_QE_GUI_QE_GUI_QE_LayoutView_Unindent00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"QE_LayoutView",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,1,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_LayoutView* self = (QE_LayoutView*)  tolua_tousertype(tolua_S,1,0);
  int amount = 0;
  // The amount has to repeat what Indent was given: after Indent(24) a bare Unindent() takes back
  // only 16 and leaves 8. No memory of earlier indents is kept in this wrapper.
  if (!IntArgument(tolua_S,2,16,"QE_LayoutView:Unindent",&amount)) return 0;
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'Unindent'", NULL);
#endif
  {
   // The amount is passed as a positive number and taken off by the method. A negative one is not
   // stopped here.
   self->Unindent(amount);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'Unindent'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: PushH2 of class  QE_LayoutView */
#ifndef TOLUA_DISABLE_tolua_QE_GUI_QE_GUI_QE_LayoutView_PushH00
static int tolua_QE_GUI_QE_GUI_QE_LayoutView_PushH00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"QE_LayoutView",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,1,&tolua_err) ||
     !tolua_isnumber(tolua_S,3,1,&tolua_err) ||
     !tolua_isnoobj(tolua_S,4,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_LayoutView* self = (QE_LayoutView*)  tolua_tousertype(tolua_S,1,0);
  int alignment = 0;
  // Starts with the alignment, 0 if absent. The context string uses the script name PushH, while
  // the C++ method called below is PushH2.
  if (!IntArgument(tolua_S,2,0,"QE_LayoutView:PushH",&alignment)) return 0;
  int spacing = 0;
  // The default spacing is -1 and not 0, so layout:PushH() and layout:PushH(0, 0) are different
  // calls: the first passes (0, -1), the second (0, 0). PushH2 has to tell them apart.
  if (!IntArgument(tolua_S,3,-1,"QE_LayoutView:PushH",&spacing)) return 0;
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'PushH2'", NULL);
#endif
  {
   // What follows in the script belongs to the group opened here until Pop closes it. The wrapper
   // does not count levels, so the script has to balance them.
   self->PushH2(alignment,spacing);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'PushH'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: PushV2 of class  QE_LayoutView */
#ifndef TOLUA_DISABLE_tolua_QE_GUI_QE_GUI_QE_LayoutView_PushV00
static int tolua_QE_GUI_QE_GUI_QE_LayoutView_PushV00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"QE_LayoutView",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,1,&tolua_err) ||
     !tolua_isnumber(tolua_S,3,1,&tolua_err) ||
     !tolua_isnoobj(tolua_S,4,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_LayoutView* self = (QE_LayoutView*)  tolua_tousertype(tolua_S,1,0);
  int alignment = 0;
  if (!IntArgument(tolua_S,2,0,"QE_LayoutView:PushV",&alignment)) return 0;
  int spacing = 0;
  // Same defaults as for PushH, alignment 0 and spacing -1, which keeps the two directions
  // interchangeable in scripts.
  if (!IntArgument(tolua_S,3,-1,"QE_LayoutView:PushV",&spacing)) return 0;
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'PushV2'", NULL);
#endif
  {
   self->PushV2(alignment,spacing);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'PushV'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: Pop of class  QE_LayoutView */
#ifndef TOLUA_DISABLE_tolua_QE_GUI_QE_GUI_QE_LayoutView_Pop00
static int tolua_QE_GUI_QE_GUI_QE_LayoutView_Pop00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"QE_LayoutView",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_LayoutView* self = (QE_LayoutView*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'Pop'", NULL);
#endif
  {
   // One Pop serves both PushH and PushV, as it takes no argument to say which kind is meant.
   // Groups therefore close in the reverse order of opening.
   self->Pop();
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'Pop'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: new of class  QE_SimpleDialog */
#ifndef TOLUA_DISABLE_tolua_QE_GUI_QE_GUI_QE_SimpleDialog_new00
static int tolua_QE_GUI_QE_GUI_QE_SimpleDialog_new00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 // Slot 1 has to be the class table itself and not an object, hence tolua_isusertable. A script
 // writes QE_SimpleDialog:new("Title") with a colon; with a dot the title would land in slot 1 and
 // be refused.
 if (
     !tolua_isusertable(tolua_S,1,"QE_SimpleDialog",0,&tolua_err) ||
     !tolua_isstring(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  const char* title = ((const char*)  tolua_tostring(tolua_S,2,0));
  {
   // Expands to new (QE_SimpleDialog)(title), a heap object built from the title. The odd
   // parentheses are the type in one pair and the constructor argument in the other.
   QE_SimpleDialog* tolua_ret = (QE_SimpleDialog*)  Mtolua_new((QE_SimpleDialog)(title));
    // Pushed without tolua_register_gc, which is the only difference from new_local. The dialog
    // outlives the script variable, and the script has to call delete on it when it is done.
    tolua_pushusertype(tolua_S,(void*)tolua_ret,"QE_SimpleDialog");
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

/* method: new_local of class  QE_SimpleDialog */
#ifndef TOLUA_DISABLE_tolua_QE_GUI_QE_GUI_QE_SimpleDialog_new00_local
static int tolua_QE_GUI_QE_GUI_QE_SimpleDialog_new00_local(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 // Receives the same stack layout in both of its uses. For new_local the colon supplies the class
 // table, and for the call form QE_SimpleDialog("Title") tolua passes the table as the first
 // argument.
 if (
     !tolua_isusertable(tolua_S,1,"QE_SimpleDialog",0,&tolua_err) ||
     !tolua_isstring(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  const char* title = ((const char*)  tolua_tostring(tolua_S,2,0));
  {
   QE_SimpleDialog* tolua_ret = (QE_SimpleDialog*)  Mtolua_new((QE_SimpleDialog)(title));
    tolua_pushusertype(tolua_S,(void*)tolua_ret,"QE_SimpleDialog");
    // Gives the dialog to Lua's collector, which runs tolua_collect_QE_SimpleDialog once no script
    // reference is left. The moment of collection is not predictable, so a dialog that is still
    // needed has to stay in a reachable variable.
    tolua_register_gc(tolua_S,lua_gettop(tolua_S));
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 // The message says 'new' although this is the local form, so an error from QE_SimpleDialog(5, 6)
 // reads the same as one from the new method.
 tolua_error(tolua_S,"#ferror in function 'new'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: delete of class  QE_SimpleDialog */
#ifndef TOLUA_DISABLE_tolua_QE_GUI_QE_GUI_QE_SimpleDialog_delete00
static int tolua_QE_GUI_QE_GUI_QE_SimpleDialog_delete00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"QE_SimpleDialog",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  // Slot 1 holds the object, so this is called as dialog:delete(). The script's variable still
  // holds the box afterwards and must not be used again.
  QE_SimpleDialog* self = (QE_SimpleDialog*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'delete'", NULL);
#endif
  // Meant as the partner of new, whose objects Lua does not collect. A dialog from new_local or
  // the call form is freed by the collector and needs no delete from the script.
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

/* method: GetLayout of class  QE_SimpleDialog */
#ifndef TOLUA_DISABLE_tolua_QE_GUI_QE_GUI_QE_SimpleDialog_GetLayout00
static int tolua_QE_GUI_QE_GUI_QE_SimpleDialog_GetLayout00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"QE_SimpleDialog",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_SimpleDialog* self = (QE_SimpleDialog*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'GetLayout'", NULL);
#endif
  {
   // The way into a new dialog: a script takes the layout from here, adds its widgets with
   // AddChild and the Push calls, and then shows the dialog.
   QE_LayoutView* tolua_ret = (QE_LayoutView*)  self->GetLayout();
    // The layout is boxed as a plain pointer and not registered for collection. Lua frees neither
    // it nor the widgets in it through this reference.
    tolua_pushusertype(tolua_S,(void*)tolua_ret,"QE_LayoutView");
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'GetLayout'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: DoModal of class  QE_SimpleDialog */
#ifndef TOLUA_DISABLE_tolua_QE_GUI_QE_GUI_QE_SimpleDialog_DoModal00
static int tolua_QE_GUI_QE_GUI_QE_SimpleDialog_DoModal00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"QE_SimpleDialog",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_SimpleDialog* self = (QE_SimpleDialog*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'DoModal'", NULL);
#endif
  {
   // Control stays in this call until DoModal returns, so the Lua code after it runs only then.
   // The int comes back unchanged and can be compared with constants such as MSG_OK and
   // MSG_CANCEL.
   int tolua_ret = (int)  self->DoModal();
   tolua_pushnumber(tolua_S,(lua_Number)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'DoModal'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: DoModeless of class  QE_SimpleDialog */
#ifndef TOLUA_DISABLE_tolua_QE_GUI_QE_GUI_QE_SimpleDialog_DoModeless00
static int tolua_QE_GUI_QE_GUI_QE_SimpleDialog_DoModeless00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"QE_SimpleDialog",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_SimpleDialog* self = (QE_SimpleDialog*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'DoModeless'", NULL);
#endif
  {
   // Returns no value, so the script learns nothing about how the dialog was closed from this
   // call. A dialog subject to collection needs a lasting reference in the script for as long as
   // it is used.
   self->DoModeless();
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'DoModeless'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: ValidateFloat of class  QE_SimpleDialog */
#ifndef TOLUA_DISABLE_tolua_QE_GUI_QE_GUI_QE_SimpleDialog_Validate00
static int tolua_QE_GUI_QE_GUI_QE_SimpleDialog_Validate00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 // The field is checked as a QE_TextControl but may be nil, because it is handed on as a pointer.
 // Both limits are required numbers, so there is no open-ended form.
 if (
     !tolua_isusertype(tolua_S,1,"QE_SimpleDialog",0,&tolua_err) ||
     !tolua_isusertype(tolua_S,2,"QE_TextControl",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,3,0,&tolua_err) ||
     !tolua_isnumber(tolua_S,4,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,5,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_SimpleDialog* self = (QE_SimpleDialog*)  tolua_tousertype(tolua_S,1,0);
  QE_TextControl* field = ((QE_TextControl*)  tolua_tousertype(tolua_S,2,0));
  // Limits are narrowed to float, the precision of the call below. A limit of 0.1 becomes the
  // nearest float, slightly above 0.1, and fields that hold whole numbers are compared in floats
  // too.
  float min = ((float)  tolua_tonumber(tolua_S,3,0));
  float max = ((float)  tolua_tonumber(tolua_S,4,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'ValidateFloat'", NULL);
#endif
  {
   // Scripts know this as Validate; the C++ name ValidateFloat shows up only in the message for a
   // null object. The order of the limits is not checked here, so the smaller one has to be passed
   // first.
   bool tolua_ret = (bool)  self->ValidateFloat(field,min,max);
   tolua_pushboolean(tolua_S,(bool)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'Validate'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* function: ScriptAlert */
#ifndef TOLUA_DISABLE_tolua_QE_GUI_QE_GUI_Alert00
static int tolua_QE_GUI_QE_GUI_Alert00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 // Kind and first text are required, the other five strings optional. The last test looks at slot
 // 8, so at most three texts and three buttons can be given.
 if (
     !tolua_isnumber(tolua_S,1,0,&tolua_err) ||
     !tolua_isstring(tolua_S,2,0,&tolua_err) ||
     !tolua_isstring(tolua_S,3,1,&tolua_err) ||
     !tolua_isstring(tolua_S,4,1,&tolua_err) ||
     !tolua_isstring(tolua_S,5,1,&tolua_err) ||
     !tolua_isstring(tolua_S,6,1,&tolua_err) ||
     !tolua_isstring(tolua_S,7,1,&tolua_err) ||
     !tolua_isnoobj(tolua_S,8,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  int kind = 0;
  if (!IntArgument(tolua_S,1,0,"ScriptAlert",&kind)) return 0;
  // Required, yet nil passes the string test, so a null first text is possible and has to be dealt
  // with in ScriptAlert.
  const char* text1 = ((const char*)  tolua_tostring(tolua_S,2,0));
  // Optional strings default to NULL, which lets ScriptAlert see that they were left out. Because
  // strings accept nil, a script can also skip one in the middle: Alert(k, "a", nil, nil, "Yes",
  // "No").
  const char* text2 = ((const char*)  tolua_tostring(tolua_S,3,NULL));
  const char* text3 = ((const char*)  tolua_tostring(tolua_S,4,NULL));
  // Falls back to "OK" only when the call has fewer than five arguments. Alert(k, "Saved") gets
  // one button named OK, whereas an explicit nil in slot 5 arrives as NULL and not as "OK".
  const char* button1 = ((const char*)  tolua_tostring(tolua_S,5,"OK"));
  const char* button2 = ((const char*)  tolua_tostring(tolua_S,6,NULL));
  const char* button3 = ((const char*)  tolua_tostring(tolua_S,7,NULL));
  {
   // For Alert(k, "Saved") the arguments become kind, "Saved", NULL, NULL, "OK", NULL, NULL. The
   // int that comes back is passed to the script without translation.
   int tolua_ret = (int)  ScriptAlert(kind,text1,text2,text3,button1,button2,button3);
   tolua_pushnumber(tolua_S,(lua_Number)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'Alert'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* Open function */
TOLUA_API int tolua_QE_GUI_open (lua_State* tolua_S)
{
 // Sets up the tables tolua keeps in the Lua registry for types, inheritance and collection. It
 // has to come first, because the registrations below store their data there; a repeated call for
 // the same state does nothing.
 tolua_open(tolua_S);
 // Comes before the modules, since tolua_cclass looks up the metatables of a class and its base by
 // name and needs them to exist.
 tolua_reg_types(tolua_S);
 tolua_module(tolua_S,NULL,0);
 // A NULL name stands for the global table. Each tolua_beginmodule leaves a table on the Lua stack
 // that the calls after it write into, so it needs a matching tolua_endmodule.
 tolua_beginmodule(tolua_S,NULL);
  // Makes the table QE, or reuses the one already there, so other bindings can add to the same
  // name whichever of them is opened first. The 0 says that the module itself has no variables.
  tolua_module(tolua_S,"QE",0);
  tolua_beginmodule(tolua_S,"QE");
   // Nested in QE because QE is the open module at this point. Scripts reach what follows as
   // QE.GUI.name.
   tolua_module(tolua_S,"GUI",0);
   tolua_beginmodule(tolua_S,"GUI");
    // Copies the number into the module table once, when the binding is opened. The values come
    // from the C++ headers at compile time, so scripts that use the names follow a renumbering and
    // scripts with literal numbers do not.
    tolua_constant(tolua_S,"KEY_RETURN",KEY_RETURN);
    tolua_constant(tolua_S,"KEY_ESCAPE",KEY_ESCAPE);
    tolua_constant(tolua_S,"KEY_TAB",KEY_TAB);
    tolua_constant(tolua_S,"KEY_BACKSPACE",KEY_BACKSPACE);
    tolua_constant(tolua_S,"KEY_DELETE",KEY_DELETE);
    tolua_constant(tolua_S,"KEY_HOME",KEY_HOME);
    tolua_constant(tolua_S,"KEY_END",KEY_END);
    tolua_constant(tolua_S,"KEY_PAGEUP",KEY_PAGEUP);
    tolua_constant(tolua_S,"KEY_PAGEDOWN",KEY_PAGEDOWN);
    tolua_constant(tolua_S,"KEY_LEFT",KEY_LEFT);
    tolua_constant(tolua_S,"KEY_UP",KEY_UP);
    tolua_constant(tolua_S,"KEY_RIGHT",KEY_RIGHT);
    tolua_constant(tolua_S,"KEY_DOWN",KEY_DOWN);
    tolua_constant(tolua_S,"KEY_F1",KEY_F1);
    tolua_constant(tolua_S,"KEY_F2",KEY_F2);
    tolua_constant(tolua_S,"KEY_F3",KEY_F3);
    tolua_constant(tolua_S,"KEY_F4",KEY_F4);
    tolua_constant(tolua_S,"KEY_F5",KEY_F5);
    tolua_constant(tolua_S,"KEY_F6",KEY_F6);
    tolua_constant(tolua_S,"KEY_F7",KEY_F7);
    tolua_constant(tolua_S,"KEY_F8",KEY_F8);
    tolua_constant(tolua_S,"KEY_F9",KEY_F9);
    tolua_constant(tolua_S,"KEY_F10",KEY_F10);
    tolua_constant(tolua_S,"KEY_F11",KEY_F11);
    tolua_constant(tolua_S,"KEY_F12",KEY_F12);
    // Binds the script name on the left to the wrapper on the right. The compiler does not compare
    // the two, so a wrong pairing shows up only when a script calls the function.
    tolua_function(tolua_S,"OpenFile",tolua_QE_GUI_QE_GUI_OpenFile00);
    tolua_function(tolua_S,"SaveFile",tolua_QE_GUI_QE_GUI_SaveFile00);
    // The empty string means no base class, and NULL means no collector, so Lua never deletes a
    // QE_Message on its own through this entry. Scripts get such objects from C++, as no
    // constructor is registered.
    tolua_cclass(tolua_S,"QE_Message","QE_Message","",NULL);
    tolua_beginmodule(tolua_S,"QE_Message");
     // Registers a getter and a setter for one field, which makes msg.fWhat readable and writable
     // like a table entry. NULL in place of the setter would make it read-only.
     tolua_variable(tolua_S,"fWhat",tolua_get_QE_Message_fWhat,tolua_set_QE_Message_fWhat);
    tolua_endmodule(tolua_S);
    // No new or delete follows in this class, so a script can draw only with a QE_Graphics object
    // handed to it by the program.
    tolua_cclass(tolua_S,"QE_Graphics","QE_Graphics","",NULL);
    tolua_beginmodule(tolua_S,"QE_Graphics");
     tolua_function(tolua_S,"Width",tolua_QE_GUI_QE_GUI_QE_Graphics_Width00);
     tolua_function(tolua_S,"Height",tolua_QE_GUI_QE_GUI_QE_Graphics_Height00);
     tolua_function(tolua_S,"SetColor",tolua_QE_GUI_QE_GUI_QE_Graphics_SetColor00);
     tolua_function(tolua_S,"SetPenWidth",tolua_QE_GUI_QE_GUI_QE_Graphics_SetPenWidth00);
     tolua_function(tolua_S,"SetSmoothing",tolua_QE_GUI_QE_GUI_QE_Graphics_SetSmoothing00);
     tolua_function(tolua_S,"ScreenToWorld",tolua_QE_GUI_QE_GUI_QE_Graphics_ScreenToWorld00);
     // Replaces the entry made one line above, since both use the same key. Lua therefore calls
     // the 01 wrapper first, and 00 stays reachable only through the fallback inside it. Reversing
     // the two lines would cut off the QE_Vector3 form.
     tolua_function(tolua_S,"ScreenToWorld",tolua_QE_GUI_QE_GUI_QE_Graphics_ScreenToWorld01);
     tolua_function(tolua_S,"WorldToScreen",tolua_QE_GUI_QE_GUI_QE_Graphics_WorldToScreen00);
     // Has to stay below the 00 line for the same reason: the last one registered is the head of
     // the chain, and its fallback leads to the form with a QE_Point.
     tolua_function(tolua_S,"WorldToScreen",tolua_QE_GUI_QE_GUI_QE_Graphics_WorldToScreen01);
     tolua_function(tolua_S,"BeginDraw",tolua_QE_GUI_QE_GUI_QE_Graphics_BeginDraw00);
     tolua_function(tolua_S,"Push",tolua_QE_GUI_QE_GUI_QE_Graphics_Push00);
     tolua_function(tolua_S,"Pop",tolua_QE_GUI_QE_GUI_QE_Graphics_Pop00);
     tolua_function(tolua_S,"CurrentTransform",tolua_QE_GUI_QE_GUI_QE_Graphics_CurrentTransform00);
     tolua_function(tolua_S,"Translate",tolua_QE_GUI_QE_GUI_QE_Graphics_Translate00);
     tolua_function(tolua_S,"Scale",tolua_QE_GUI_QE_GUI_QE_Graphics_Scale00);
     tolua_function(tolua_S,"Rotate",tolua_QE_GUI_QE_GUI_QE_Graphics_Rotate00);
     tolua_function(tolua_S,"ApplyMatrix",tolua_QE_GUI_QE_GUI_QE_Graphics_ApplyMatrix00);
     tolua_function(tolua_S,"CurrentScale",tolua_QE_GUI_QE_GUI_QE_Graphics_CurrentScale00);
     tolua_function(tolua_S,"EndDraw",tolua_QE_GUI_QE_GUI_QE_Graphics_EndDraw00);
     tolua_function(tolua_S,"BeginPicking",tolua_QE_GUI_QE_GUI_QE_Graphics_BeginPicking00);
     tolua_function(tolua_S,"Pick",tolua_QE_GUI_QE_GUI_QE_Graphics_Pick00);
     tolua_function(tolua_S,"IsFullWhite",tolua_QE_GUI_QE_GUI_QE_Graphics_IsFullWhite00);
     tolua_function(tolua_S,"SelectionRect",tolua_QE_GUI_QE_GUI_QE_Graphics_SelectionRect00);
     tolua_function(tolua_S,"Clear",tolua_QE_GUI_QE_GUI_QE_Graphics_Clear00);
     tolua_function(tolua_S,"MoveTo",tolua_QE_GUI_QE_GUI_QE_Graphics_MoveTo00);
     tolua_function(tolua_S,"MoveTo",tolua_QE_GUI_QE_GUI_QE_Graphics_MoveTo01);
     tolua_function(tolua_S,"LineTo",tolua_QE_GUI_QE_GUI_QE_Graphics_LineTo00);
     tolua_function(tolua_S,"LineTo",tolua_QE_GUI_QE_GUI_QE_Graphics_LineTo01);
     tolua_function(tolua_S,"DrawLine",tolua_QE_GUI_QE_GUI_QE_Graphics_DrawLine00);
     tolua_function(tolua_S,"BeginShape",tolua_QE_GUI_QE_GUI_QE_Graphics_BeginShape00);
     tolua_function(tolua_S,"AddLine",tolua_QE_GUI_QE_GUI_QE_Graphics_AddLine00);
     tolua_function(tolua_S,"EndShape",tolua_QE_GUI_QE_GUI_QE_Graphics_EndShape00);
     tolua_function(tolua_S,"FrameCircle",tolua_QE_GUI_QE_GUI_QE_Graphics_FrameCircle00);
     tolua_function(tolua_S,"FillCircle",tolua_QE_GUI_QE_GUI_QE_Graphics_FillCircle00);
     tolua_function(tolua_S,"DrawMarker",tolua_QE_GUI_QE_GUI_QE_Graphics_DrawMarker00);
     tolua_function(tolua_S,"DrawFatMarker",tolua_QE_GUI_QE_GUI_QE_Graphics_DrawFatMarker00);
     tolua_function(tolua_S,"FloodFill",tolua_QE_GUI_QE_GUI_QE_Graphics_FloodFill00);
    tolua_endmodule(tolua_S);
    // Written straight into QE.GUI and not into a class, as the previous class was closed by
    // tolua_endmodule. Scripts use QE.GUI.FOLLOW_LEFT and not QE_View.FOLLOW_LEFT.
    tolua_constant(tolua_S,"FOLLOW_LEFT",FOLLOW_LEFT);
    tolua_constant(tolua_S,"FOLLOW_TOP",FOLLOW_TOP);
    tolua_constant(tolua_S,"FOLLOW_RIGHT",FOLLOW_RIGHT);
    tolua_constant(tolua_S,"FOLLOW_BOTTOM",FOLLOW_BOTTOM);
    tolua_constant(tolua_S,"DEFAULT_PADDING",DEFAULT_PADDING);
    tolua_constant(tolua_S,"DEFAULT_INDENT",DEFAULT_INDENT);
    // The alignment names for AddChild, PushH and PushV, whose wrappers take a plain number and do
    // not check that it is one of these.
    tolua_constant(tolua_S,"ALIGN_LEFT",ALIGN_LEFT);
    tolua_constant(tolua_S,"ALIGN_TOP",ALIGN_TOP);
    tolua_constant(tolua_S,"ALIGN_CENTER",ALIGN_CENTER);
    tolua_constant(tolua_S,"ALIGN_RIGHT",ALIGN_RIGHT);
    tolua_constant(tolua_S,"ALIGN_BOTTOM",ALIGN_BOTTOM);
    tolua_constant(tolua_S,"ALIGN_FILL",ALIGN_FILL);
    // Declared ahead of the classes derived from it. tolua copies the known ancestors of a base at
    // the moment a derived class is declared, so a base listed later would be missing from the
    // type checks of its descendants.
    tolua_cclass(tolua_S,"QE_View","QE_View","",NULL);
    tolua_beginmodule(tolua_S,"QE_View");
     tolua_function(tolua_S,"Enable",tolua_QE_GUI_QE_GUI_QE_View_Enable00);
     tolua_function(tolua_S,"IsEnabled",tolua_QE_GUI_QE_GUI_QE_View_IsEnabled00);
    tolua_endmodule(tolua_S);
    // Links the widgets to QE_View. Objects of the classes based on it find Enable and IsEnabled
    // by way of this entry, without registering them again.
    tolua_cclass(tolua_S,"QE_BaseWidget","QE_BaseWidget","QE_View",NULL);
    tolua_beginmodule(tolua_S,"QE_BaseWidget");
     tolua_function(tolua_S,"Redraw",tolua_QE_GUI_QE_GUI_QE_BaseWidget_Redraw00);
    tolua_endmodule(tolua_S);
    // The class body is empty but the entry is needed: it is what gives a static text its
    // inherited methods and makes it acceptable where a QE_View is expected.
    tolua_cclass(tolua_S,"QE_StaticText","QE_StaticText","QE_BaseWidget",NULL);
    tolua_beginmodule(tolua_S,"QE_StaticText");
    tolua_endmodule(tolua_S);
    tolua_cclass(tolua_S,"QE_DynamicText","QE_DynamicText","QE_BaseWidget",NULL);
    tolua_beginmodule(tolua_S,"QE_DynamicText");
     tolua_function(tolua_S,"SetValue",tolua_QE_GUI_QE_GUI_QE_DynamicText_SetValue00);
     tolua_function(tolua_S,"SetValue",tolua_QE_GUI_QE_GUI_QE_DynamicText_SetValue01);
     // The last of three registrations under one key and so the function Lua calls. It tries
     // numbers and hands the rest to 01, which in turn leads to 00 for text.
     tolua_function(tolua_S,"SetValue",tolua_QE_GUI_QE_GUI_QE_DynamicText_SetValue02);
    tolua_endmodule(tolua_S);
    tolua_cclass(tolua_S,"QE_Divider","QE_Divider","QE_BaseWidget",NULL);
    tolua_beginmodule(tolua_S,"QE_Divider");
    tolua_endmodule(tolua_S);
    tolua_cclass(tolua_S,"QE_Button","QE_Button","QE_BaseWidget",NULL);
    tolua_beginmodule(tolua_S,"QE_Button");
    tolua_endmodule(tolua_S);
    tolua_cclass(tolua_S,"QE_CheckBox","QE_CheckBox","QE_BaseWidget",NULL);
    tolua_beginmodule(tolua_S,"QE_CheckBox");
     tolua_function(tolua_S,"SetValue",tolua_QE_GUI_QE_GUI_QE_CheckBox_SetValue00);
     tolua_function(tolua_S,"Value",tolua_QE_GUI_QE_GUI_QE_CheckBox_Value00);
    tolua_endmodule(tolua_S);
    tolua_cclass(tolua_S,"QE_RadioButton","QE_RadioButton","QE_BaseWidget",NULL);
    tolua_beginmodule(tolua_S,"QE_RadioButton");
     tolua_function(tolua_S,"SetValue",tolua_QE_GUI_QE_GUI_QE_RadioButton_SetValue00);
     tolua_function(tolua_S,"Value",tolua_QE_GUI_QE_GUI_QE_RadioButton_Value00);
    tolua_endmodule(tolua_S);
    // Choices for the fourth argument of the TextControl factory. They are module constants, so a
    // script writes QE.GUI.FIELD_TEXT.
    tolua_constant(tolua_S,"FIELD_TEXT",FIELD_TEXT);
    tolua_constant(tolua_S,"FIELD_INT",FIELD_INT);
    tolua_constant(tolua_S,"FIELD_FLOAT",FIELD_FLOAT);
    tolua_constant(tolua_S,"FIELD_UINT",FIELD_UINT);
    tolua_constant(tolua_S,"FIELD_UFLOAT",FIELD_UFLOAT);
    tolua_constant(tolua_S,"FIELD_NODIGITS",FIELD_NODIGITS);
    tolua_cclass(tolua_S,"QE_TextControl","QE_TextControl","QE_BaseWidget",NULL);
    tolua_beginmodule(tolua_S,"QE_TextControl");
     tolua_function(tolua_S,"SetValue",tolua_QE_GUI_QE_GUI_QE_TextControl_SetValue00);
     tolua_function(tolua_S,"SetValue",tolua_QE_GUI_QE_GUI_QE_TextControl_SetValue01);
     tolua_function(tolua_S,"SetValue",tolua_QE_GUI_QE_GUI_QE_TextControl_SetValue02);
     tolua_function(tolua_S,"SetWheelInc",tolua_QE_GUI_QE_GUI_QE_TextControl_SetWheelInc00);
     tolua_function(tolua_S,"Value",tolua_QE_GUI_QE_GUI_QE_TextControl_Value00);
     tolua_function(tolua_S,"IntValue",tolua_QE_GUI_QE_GUI_QE_TextControl_IntValue00);
     tolua_function(tolua_S,"FloatValue",tolua_QE_GUI_QE_GUI_QE_TextControl_FloatValue00);
     tolua_function(tolua_S,"SetConstantMessages",tolua_QE_GUI_QE_GUI_QE_TextControl_SetConstantMessages00);
    tolua_endmodule(tolua_S);
    // Derived from QE_Layer and not from QE_View, so a menu has no Redraw from QE_BaseWidget here
    // and cannot be put into a layout with AddChild. It gets to the screen through a QE_PopupMenu
    // or other C++ code.
    tolua_cclass(tolua_S,"QE_Menu","QE_Menu","QE_Layer",NULL);
    tolua_beginmodule(tolua_S,"QE_Menu");
     tolua_function(tolua_S,"AddItem",tolua_QE_GUI_QE_GUI_QE_Menu_AddItem00);
     tolua_function(tolua_S,"AddItemAlphabetically",tolua_QE_GUI_QE_GUI_QE_Menu_AddItemAlphabetically00);
     tolua_function(tolua_S,"CountItems",tolua_QE_GUI_QE_GUI_QE_Menu_CountItems00);
     tolua_function(tolua_S,"RemoveAllItems",tolua_QE_GUI_QE_GUI_QE_Menu_RemoveAllItems00);
     tolua_function(tolua_S,"SetEnabled",tolua_QE_GUI_QE_GUI_QE_Menu_SetEnabled00);
     tolua_function(tolua_S,"IsEnabled",tolua_QE_GUI_QE_GUI_QE_Menu_IsEnabled00);
     tolua_function(tolua_S,"SetChecked",tolua_QE_GUI_QE_GUI_QE_Menu_SetChecked00);
     // A key of its own, so the label form does not replace SetChecked above. Under the same key
     // only the later of the two would be called by Lua.
     tolua_function(tolua_S,"SetCheckedLabel",tolua_QE_GUI_QE_GUI_QE_Menu_SetCheckedLabel00);
     tolua_function(tolua_S,"IsChecked",tolua_QE_GUI_QE_GUI_QE_Menu_IsChecked00);
     tolua_function(tolua_S,"UncheckAll",tolua_QE_GUI_QE_GUI_QE_Menu_UncheckAll00);
     tolua_function(tolua_S,"FirstChecked",tolua_QE_GUI_QE_GUI_QE_Menu_FirstChecked00);
     tolua_function(tolua_S,"FirstCheckedMsg",tolua_QE_GUI_QE_GUI_QE_Menu_FirstCheckedMsg00);
     tolua_function(tolua_S,"FirstCheckedLabel",tolua_QE_GUI_QE_GUI_QE_Menu_FirstCheckedLabel00);
     tolua_function(tolua_S,"ItemLabel",tolua_QE_GUI_QE_GUI_QE_Menu_ItemLabel00);
    tolua_endmodule(tolua_S);
    tolua_cclass(tolua_S,"QE_PopupMenu","QE_PopupMenu","QE_BaseWidget",NULL);
    tolua_beginmodule(tolua_S,"QE_PopupMenu");
     tolua_function(tolua_S,"SetMenu",tolua_QE_GUI_QE_GUI_QE_PopupMenu_SetMenu00);
     // Stored in the table of QE_PopupMenu, so it does not clash with the factory of the same name
     // that is added to the module table further down.
     tolua_function(tolua_S,"Menu",tolua_QE_GUI_QE_GUI_QE_PopupMenu_Menu00);
    tolua_endmodule(tolua_S);
    tolua_cclass(tolua_S,"QE_PopupDialog","QE_PopupDialog","QE_BaseWidget",NULL);
    tolua_beginmodule(tolua_S,"QE_PopupDialog");
     tolua_function(tolua_S,"SetDialog",tolua_QE_GUI_QE_GUI_QE_PopupDialog_SetDialog00);
     tolua_function(tolua_S,"Dialog",tolua_QE_GUI_QE_GUI_QE_PopupDialog_Dialog00);
    tolua_endmodule(tolua_S);
    tolua_cclass(tolua_S,"QE_TextList","QE_TextList","QE_BaseWidget",NULL);
    tolua_beginmodule(tolua_S,"QE_TextList");
     tolua_function(tolua_S,"CountItems",tolua_QE_GUI_QE_GUI_QE_TextList_CountItems00);
     tolua_function(tolua_S,"GetItem",tolua_QE_GUI_QE_GUI_QE_TextList_GetItem00);
     tolua_function(tolua_S,"AddItem",tolua_QE_GUI_QE_GUI_QE_TextList_AddItem00);
     tolua_function(tolua_S,"AddItemAlphabetically",tolua_QE_GUI_QE_GUI_QE_TextList_AddItemAlphabetically00);
     tolua_function(tolua_S,"RemoveItem",tolua_QE_GUI_QE_GUI_QE_TextList_RemoveItem00);
     tolua_function(tolua_S,"SetSelItem",tolua_QE_GUI_QE_GUI_QE_TextList_SetSelItem00);
     tolua_function(tolua_S,"SetSelItem",tolua_QE_GUI_QE_GUI_QE_TextList_SetSelItem01);
     tolua_function(tolua_S,"SelItem",tolua_QE_GUI_QE_GUI_QE_TextList_SelItem00);
     tolua_function(tolua_S,"SelItemLabel",tolua_QE_GUI_QE_GUI_QE_TextList_SelItemLabel00);
     tolua_function(tolua_S,"SetItemLabel",tolua_QE_GUI_QE_GUI_QE_TextList_SetItemLabel00);
    tolua_endmodule(tolua_S);
    tolua_cclass(tolua_S,"QE_ColorSwatch","QE_ColorSwatch","QE_BaseWidget",NULL);
    tolua_beginmodule(tolua_S,"QE_ColorSwatch");
     tolua_function(tolua_S,"SetValue",tolua_QE_GUI_QE_GUI_QE_ColorSwatch_SetValue00);
     tolua_function(tolua_S,"Value",tolua_QE_GUI_QE_GUI_QE_ColorSwatch_Value00);
    tolua_endmodule(tolua_S);
    tolua_cclass(tolua_S,"QE_AngleWidget","QE_AngleWidget","QE_BaseWidget",NULL);
    tolua_beginmodule(tolua_S,"QE_AngleWidget");
     tolua_function(tolua_S,"SetValue",tolua_QE_GUI_QE_GUI_QE_AngleWidget_SetValue00);
     tolua_function(tolua_S,"Value",tolua_QE_GUI_QE_GUI_QE_AngleWidget_Value00);
    tolua_endmodule(tolua_S);
    // The widget factories belong to the module and not to the classes. This is how scripts make
    // widgets, as the widget classes above have no new of their own.
    tolua_function(tolua_S,"StaticText",tolua_QE_GUI_QE_GUI_StaticText00);
    tolua_function(tolua_S,"DynamicText",tolua_QE_GUI_QE_GUI_DynamicText00);
    tolua_function(tolua_S,"Divider",tolua_QE_GUI_QE_GUI_Divider00);
    tolua_function(tolua_S,"Button",tolua_QE_GUI_QE_GUI_Button00);
    tolua_function(tolua_S,"CheckBox",tolua_QE_GUI_QE_GUI_CheckBox00);
    tolua_function(tolua_S,"RadioButton",tolua_QE_GUI_QE_GUI_RadioButton00);
    tolua_function(tolua_S,"TextControl",tolua_QE_GUI_QE_GUI_TextControl00);
    tolua_function(tolua_S,"Menu",tolua_QE_GUI_QE_GUI_Menu00);
    tolua_function(tolua_S,"PopupMenu",tolua_QE_GUI_QE_GUI_PopupMenu00);
    tolua_function(tolua_S,"PopupDialog",tolua_QE_GUI_QE_GUI_PopupDialog00);
    tolua_function(tolua_S,"TextList",tolua_QE_GUI_QE_GUI_TextList00);
    tolua_function(tolua_S,"ColorSwatch",tolua_QE_GUI_QE_GUI_ColorSwatch00);
    tolua_function(tolua_S,"AngleWidget",tolua_QE_GUI_QE_GUI_AngleWidget00);
    tolua_cclass(tolua_S,"QE_LayoutView","QE_LayoutView","QE_View",NULL);
    tolua_beginmodule(tolua_S,"QE_LayoutView");
     tolua_function(tolua_S,"AddChild",tolua_QE_GUI_QE_GUI_QE_LayoutView_AddChild00);
     tolua_function(tolua_S,"AddPadding",tolua_QE_GUI_QE_GUI_QE_LayoutView_AddPadding00);
     tolua_function(tolua_S,"Indent",tolua_QE_GUI_QE_GUI_QE_LayoutView_Indent00);
     tolua_function(tolua_S,"Unindent",tolua_QE_GUI_QE_GUI_QE_LayoutView_Unindent00);
     // The script name drops the 2 of the C++ method. Scripts depend on the name in this string,
     // so the method behind it can change without breaking them.
     tolua_function(tolua_S,"PushH",tolua_QE_GUI_QE_GUI_QE_LayoutView_PushH00);
     tolua_function(tolua_S,"PushV",tolua_QE_GUI_QE_GUI_QE_LayoutView_PushV00);
     tolua_function(tolua_S,"Pop",tolua_QE_GUI_QE_GUI_QE_LayoutView_Pop00);
    tolua_endmodule(tolua_S);
    // Message numbers for the standard answers of a dialog, exported so that scripts can compare
    // them with a result or with fWhat.
    tolua_constant(tolua_S,"MSG_OK",MSG_OK);
    tolua_constant(tolua_S,"MSG_CANCEL",MSG_CANCEL);
    #ifdef __cplusplus
    // The only class here that is given a collector. tolua calls it for dialogs registered with
    // tolua_register_gc, which are those made by new_local and the call form.
    tolua_cclass(tolua_S,"QE_SimpleDialog","QE_SimpleDialog","QE_Dialog",tolua_collect_QE_SimpleDialog);
    #else
    tolua_cclass(tolua_S,"QE_SimpleDialog","QE_SimpleDialog","QE_Dialog",NULL);
    #endif
    tolua_beginmodule(tolua_S,"QE_SimpleDialog");
     // Kept apart from new_local below by ownership: objects made through this entry are freed by
     // delete, those made through the next two by the garbage collector.
     tolua_function(tolua_S,"new",tolua_QE_GUI_QE_GUI_QE_SimpleDialog_new00);
     tolua_function(tolua_S,"new_local",tolua_QE_GUI_QE_GUI_QE_SimpleDialog_new00_local);
     // The reserved key ".call" makes the class table callable, so QE_SimpleDialog("Title") works.
     // It shares the wrapper of new_local, so a dialog made this way is collected.
     tolua_function(tolua_S,".call",tolua_QE_GUI_QE_GUI_QE_SimpleDialog_new00_local);
     tolua_function(tolua_S,"delete",tolua_QE_GUI_QE_GUI_QE_SimpleDialog_delete00);
     tolua_function(tolua_S,"GetLayout",tolua_QE_GUI_QE_GUI_QE_SimpleDialog_GetLayout00);
     tolua_function(tolua_S,"DoModal",tolua_QE_GUI_QE_GUI_QE_SimpleDialog_DoModal00);
     tolua_function(tolua_S,"DoModeless",tolua_QE_GUI_QE_GUI_QE_SimpleDialog_DoModeless00);
     tolua_function(tolua_S,"Validate",tolua_QE_GUI_QE_GUI_QE_SimpleDialog_Validate00);
    tolua_endmodule(tolua_S);
    // Values for the first argument of Alert, which is registered just after them. Alert takes any
    // number there, so a wrong constant is not noticed by the type check.
    tolua_constant(tolua_S,"ALERT_INFO",ALERT_INFO);
    tolua_constant(tolua_S,"ALERT_WARNING",ALERT_WARNING);
    tolua_constant(tolua_S,"ALERT_QUESTION",ALERT_QUESTION);
    tolua_function(tolua_S,"Alert",tolua_QE_GUI_QE_GUI_Alert00);
   // Closes GUI, then QE, then the global table. Each call takes one table off the Lua stack, so
   // there have to be as many as there were modules begun, and a class left open would shift the
   // entries after it into the wrong table.
   tolua_endmodule(tolua_S);
  tolua_endmodule(tolua_S);
 tolua_endmodule(tolua_S);
 return 1;
}


#if defined(LUA_VERSION_NUM) && LUA_VERSION_NUM >= 501
 TOLUA_API int luaopen_QE_GUI (lua_State* tolua_S) {
 // Lets Lua's require load the binding as a library: it looks for luaopen_ followed by the module
 // name with dots turned into underscores, so both "QE.GUI" and "QE_GUI" lead here. A program that
 // links the code directly can call tolua_QE_GUI_open instead.
 return tolua_QE_GUI_open(tolua_S);
};
#endif

