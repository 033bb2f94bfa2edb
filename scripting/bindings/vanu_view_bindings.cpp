/*
** Lua binding: VANU_VIEW
** Generated automatically by tolua++-1.0.93 from vanu_view.pkg; run tools/gen-bindings.
*/

#ifndef __cplusplus
#include "stdlib.h"
#endif
#include "string.h"

#include "tolua++.h"

/* Exported function */
TOLUA_API int  tolua_VANU_VIEW_open (lua_State* tolua_S);

#include "app/vanu_view.h"
#include "lib_vanu/m_mesh.h"
#include "lib_vanu/vanulayer.h"
#include "render/xgraphics.h"
#include "scripting/bindings/binding_support.h"
#include "scripting/bindings/vanu_module.h"
#include "scripting/bindings/vanu_view_operations.h"
#include "scripting/keyevent.h"
#include "scripting/mouseevent.h"
#include "scripting/qe_fontpreview.h"
#include "scripting/qe_meshpreview.h"

/* function to release collected object via destructor */
#ifdef __cplusplus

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
 // Each call creates a metatable under the type's name, and one for its const form, if the Lua
 // state has none yet. A type that another binding has already registered therefore keeps its
 // metatable and methods, and repeating the registration here does no harm. The order within this
 // list is free, but the whole list must run before any class is declared or any object is pushed,
 // since both look the metatable up by name.
 tolua_usertype(tolua_S,"VanuLayer");
 tolua_usertype(tolua_S,"XGraphics");
 tolua_usertype(tolua_S,"MouseEvent");
 tolua_usertype(tolua_S,"QE_MeshPreview");
 tolua_usertype(tolua_S,"QE_FontPreview");
 // This type gets no class declaration in the open function below. Its name is needed so that
 // argument 3 of Point2Vec can be tested against it; which methods a script finds on such an
 // object is not decided here.
 tolua_usertype(tolua_S,"QE_Matrix");
 // Named as the base of both preview classes in the open function. The base metatable has to exist
 // by then, because declaring a class links its metatable to that of its base.
 tolua_usertype(tolua_S,"QE_View");
 tolua_usertype(tolua_S,"VanuView");
 tolua_usertype(tolua_S,"KeyEvent");
 // The argument tests of the pick, pan, zoom, rotate and orbit wrappers compare against this name,
 // and the pt and startPt getters push under it. The string must match exactly in all those
 // places, as tolua compares type names and knows nothing of the C++ type.
 tolua_usertype(tolua_S,"QE_Point");
 tolua_usertype(tolua_S,"M_Mesh");
 // Needed for the vector that Point2Vec returns and for the vec and startVec members of
 // MouseEvent.
 tolua_usertype(tolua_S,"QE_Vector2");
}

/* method: Refresh of class  VanuView */
#ifndef TOLUA_DISABLE_tolua_VANU_VIEW_VANU_VanuView_Refresh00
static int tolua_VANU_VIEW_VANU_VanuView_Refresh00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 // Filled in by the first test that fails with the argument's index and the expected type name;
 // the error message at the end is built from it. Builds that define TOLUA_RELEASE leave out the
 // tests, this variable and the error label together, so a new use of one of them belongs under
 // the same guard.
 tolua_Error tolua_err;
 // A colon call such as view:Refresh() puts the view at stack index 1, so a method's own arguments
 // start at 2. The || chain stops at the first failing test. The final tolua_isnoobj fails as soon
 // as something stands at index 2, so surplus arguments are an error and are not silently dropped.
 if (
     !tolua_isusertype(tolua_S,1,"VanuView",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  // The conversions sit in a block of their own so that the goto above passes over the whole
  // block. C++ does not allow a jump forward past an initialised variable into its scope, so self
  // must not be moved out to function level.
  VanuView* self = (VanuView*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  // Not a repeat of the type test: tolua_isusertype accepts nil for any type, and tolua_tousertype
  // turns nil into a null pointer. Without this line VanuView.Refresh(nil) would get as far as the
  // member call.
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'Refresh'", NULL);
#endif
  {
   // Refresh, DrawMe, Graphics, ResetView and DrawPreviewShape are called on the view itself. The
   // remaining VanuView wrappers call a free function of the same name that takes the view as its
   // first argument.
   self->Refresh();
  }
 }
 // The return value of a Lua C function is the number of results it leaves on the stack, so this
 // one gives the script nothing. It has to agree with the number of values pushed.
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 // The leading "#f" is a marker for tolua_error and is not printed: it makes the message report
 // the argument number, the type given and the type expected, all taken from tolua_err.
 tolua_error(tolua_S,"#ferror in function 'Refresh'.",&tolua_err);
 // tolua_error raises a Lua error and does not come back, so this return merely gives the function
 // a value on each path.
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: DrawMe of class  VanuView */
#ifndef TOLUA_DISABLE_tolua_VANU_VIEW_VANU_VanuView_DrawMe00
static int tolua_VANU_VIEW_VANU_VanuView_DrawMe00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 // An explicit nil counts as an argument here. view:DrawMe() passes, while view:DrawMe(nil) leaves
 // two values on the stack and fails the tolua_isnoobj test.
 if (
     !tolua_isusertype(tolua_S,1,"VanuView",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  VanuView* self = (VanuView*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'DrawMe'", NULL);
#endif
  {
   self->DrawMe();
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'DrawMe'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: Point2Vec of class  VanuView */
#ifndef TOLUA_DISABLE_tolua_VANU_VIEW_VANU_VanuView_Point2Vec00
static int tolua_VANU_VIEW_VANU_VanuView_Point2Vec00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 // The 0 before &tolua_err means that the argument may not be left out. An explicit nil still
 // passes the user type tests, so view:Point2Vec(pt) is an error while view:Point2Vec(pt, nil)
 // goes on with a null matrix.
 if (
     !tolua_isusertype(tolua_S,1,"VanuView",0,&tolua_err) ||
     !tolua_isusertype(tolua_S,2,"QE_Point",0,&tolua_err) ||
     !tolua_isusertype(tolua_S,3,"QE_Matrix",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,4,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  VanuView* self = (VanuView*)  tolua_tousertype(tolua_S,1,0);
  // Both pointers refer to the objects behind the script's handles, not to copies. What Point2Vec
  // writes through either of them would be visible to the script afterwards.
  QE_Point* pt = ((QE_Point*)  tolua_tousertype(tolua_S,2,0));
  QE_Matrix* m = ((QE_Matrix*)  tolua_tousertype(tolua_S,3,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'Point2Vec'", NULL);
#endif
  {
   // The vector comes back by value and lives in this block. Its address must not be pushed,
   // because a script may keep the handle long after this function has returned; hence the heap
   // copy that follows.
   tolua_outside QE_Vector2 tolua_ret = (tolua_outside QE_Vector2)  Point2Vec(self,pt,m);
   {
#ifdef __cplusplus
    // Copy-constructs the result on the heap, so the handle refers to storage of its own and each
    // call yields a separate vector.
    void* tolua_obj = Mtolua_new((QE_Vector2)(tolua_ret));
     tolua_pushusertype(tolua_S,tolua_obj,"QE_Vector2");
    // Hands the copy over to Lua: once no handle is left, the garbage collector releases it. The
    // push must come first, because tolua_register_gc reads the pointer from the userdata at the
    // given stack index, which is the top one here. Without this call each Point2Vec would leave
    // one vector behind.
    tolua_register_gc(tolua_S,lua_gettop(tolua_S));
#else
    // A C build has no copy constructor to call, so tolua_copy allocates the given number of bytes
    // and copies the value into them.
    void* tolua_obj = tolua_copy(tolua_S,(void*)&tolua_ret,sizeof(QE_Vector2));
     tolua_pushusertype(tolua_S,tolua_obj,"QE_Vector2");
    tolua_register_gc(tolua_S,lua_gettop(tolua_S));
#endif
   }
  }
 }
 // One result, the vector handle pushed above. Registering it for collection adds nothing to the
 // stack.
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'Point2Vec'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: PickPoint of class  VanuView */
#ifndef TOLUA_DISABLE_tolua_VANU_VIEW_VANU_VanuView_PickPoint00
static int tolua_VANU_VIEW_VANU_VanuView_PickPoint00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 // Argument numbers in the error messages count the view as number 1. view:PickPoint(5) is thus
 // reported as argument #2, although it is the first one between the parentheses.
 if (
     !tolua_isusertype(tolua_S,1,"VanuView",0,&tolua_err) ||
     !tolua_isusertype(tolua_S,2,"QE_Point",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  VanuView* self = (VanuView*)  tolua_tousertype(tolua_S,1,0);
  // A nil point arrives here as null and is passed on as it is; the wrapper checks self alone.
  // Treating a null point is left to the free function.
  QE_Point* pt = ((QE_Point*)  tolua_tousertype(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'PickPoint'", NULL);
#endif
  {
   tolua_outside int tolua_ret = (tolua_outside int)  PickPoint(self,pt);
   // Lua receives the index as a lua_Number. With the usual double type a 32-bit int converts
   // exactly, so a negative result reaches the script unchanged as well.
   tolua_pushnumber(tolua_S,(lua_Number)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'PickPoint'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: PickEdge of class  VanuView */
#ifndef TOLUA_DISABLE_tolua_VANU_VIEW_VANU_VanuView_PickEdge00
static int tolua_VANU_VIEW_VANU_VanuView_PickEdge00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 // Both numbers are required even though they are also results: the script passes its current
 // values and takes the new ones back, as in curve, seg = view:PickEdge(pt, curve, seg).
 // lua_isnumber also accepts a string that reads as a number, so "5" gets through this test.
 if (
     !tolua_isusertype(tolua_S,1,"VanuView",0,&tolua_err) ||
     !tolua_isusertype(tolua_S,2,"QE_Point",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,3,0,&tolua_err) ||
     !tolua_isnumber(tolua_S,4,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,5,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  VanuView* self = (VanuView*)  tolua_tousertype(tolua_S,1,0);
  QE_Point* pt = ((QE_Point*)  tolua_tousertype(tolua_S,2,0));
  int curve = 0;
  // IntArgument does the conversion to int and reports by its return value whether it worked. On
  // false the wrapper ends with no results, so both variables on the left of the script's
  // assignment become nil. The text names the call for IntArgument's use and has to follow a
  // renaming of the method.
  if (!IntArgument(tolua_S,3,0,"VanuView:PickEdge",&curve)) return 0;
  int segment = 0;
  // A refused segment ends the call even when the curve was accepted, so PickEdge sees either both
  // numbers or none.
  if (!IntArgument(tolua_S,4,0,"VanuView:PickEdge",&segment)) return 0;
#ifndef TOLUA_RELEASE
  // Comes after the integer conversions. If self is nil and an integer is refused as well, the
  // function has already returned and this message does not appear.
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'PickEdge'", NULL);
#endif
  {
   // The two locals carry values both ways: they go in as the script gave them and are pushed
   // after the call with whatever they hold then. If PickEdge leaves them alone, the script gets
   // its own numbers back.
   PickEdge(self,pt,curve,segment);
   // Push order is result order: curve first, then segment. Swapping the two lines would swap the
   // values in each script that calls this.
   tolua_pushnumber(tolua_S,(lua_Number)curve);
   tolua_pushnumber(tolua_S,(lua_Number)segment);
  }
 }
 // Two values were pushed; with 1 here Lua would hand over only the topmost, the segment, and the
 // curve would be lost.
 return 2;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'PickEdge'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: PickShape of class  VanuView */
#ifndef TOLUA_DISABLE_tolua_VANU_VIEW_VANU_VanuView_PickShape00
static int tolua_VANU_VIEW_VANU_VanuView_PickShape00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 // The 1 in the number test makes the last argument optional, which holds for leaving it out and
 // not for nil: view:PickShape(pt) passes, but view:PickShape(pt, nil) puts a nil at index 3 and
 // fails.
 if (
     !tolua_isusertype(tolua_S,1,"VanuView",0,&tolua_err) ||
     !tolua_isusertype(tolua_S,2,"QE_Point",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,3,1,&tolua_err) ||
     !tolua_isnoobj(tolua_S,4,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  VanuView* self = (VanuView*)  tolua_tousertype(tolua_S,1,0);
  QE_Point* pt = ((QE_Point*)  tolua_tousertype(tolua_S,2,0));
  int last = 0;
  // For a missing argument the default is -1, so view:PickShape(pt) calls PickShape with last =
  // -1. The 0 set one line earlier is just the variable's initial value and is not the default.
  if (!IntArgument(tolua_S,3,-1,"VanuView:PickShape",&last)) return 0;
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'PickShape'", NULL);
#endif
  {
   // last goes in but is not pushed back, unlike the integers of PickEdge. A script that wants to
   // continue from a hit has to pass the returned index in itself.
   tolua_outside int tolua_ret = (tolua_outside int)  PickShape(self,pt,last);
   tolua_pushnumber(tolua_S,(lua_Number)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'PickShape'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: PickBone of class  VanuView */
#ifndef TOLUA_DISABLE_tolua_VANU_VIEW_VANU_VanuView_PickBone00
static int tolua_VANU_VIEW_VANU_VanuView_PickBone00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 // Six tests for five arguments: the view, three objects, a boolean and the check for the end of
 // the list. The indices must stay in step with the conversions below, since each test vouches
 // only for the index it names.
 if (
     !tolua_isusertype(tolua_S,1,"VanuView",0,&tolua_err) ||
     !tolua_isusertype(tolua_S,2,"QE_Point",0,&tolua_err) ||
     !tolua_isusertype(tolua_S,3,"QE_Vector2",0,&tolua_err) ||
     !tolua_isusertype(tolua_S,4,"VanuLayer",0,&tolua_err) ||
     !tolua_isboolean(tolua_S,5,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,6,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  VanuView* self = (VanuView*)  tolua_tousertype(tolua_S,1,0);
  QE_Point* pt = ((QE_Point*)  tolua_tousertype(tolua_S,2,0));
  // The script's own vector is passed, not a copy, so a value that PickBone stores through this
  // pointer would show up in the script's object after the call.
  QE_Vector2* vec = ((QE_Vector2*)  tolua_tousertype(tolua_S,3,0));
  VanuLayer* layer = ((VanuLayer*)  tolua_tousertype(tolua_S,4,0));
  // tolua_isboolean lets nil through and nil converts to false, so view:PickBone(pt, vec, layer,
  // nil) means exact = false. Leaving the argument out is an error, and so is a number such as 0.
  bool exact = ((bool)  tolua_toboolean(tolua_S,5,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'PickBone'", NULL);
#endif
  {
   // The single result is the returned int. The point, vector and layer stay owned by whoever
   // owned them before; nothing here registers them for collection.
   tolua_outside int tolua_ret = (tolua_outside int)  PickBone(self,pt,vec,layer,exact);
   tolua_pushnumber(tolua_S,(lua_Number)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'PickBone'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: FloodSelect of class  VanuView */
#ifndef TOLUA_DISABLE_tolua_VANU_VIEW_VANU_VanuView_FloodSelect00
static int tolua_VANU_VIEW_VANU_VanuView_FloodSelect00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 // The radius has no default, as the 0 in its test shows; view:FloodSelect(pt) stops with an error
 // on argument #3.
 if (
     !tolua_isusertype(tolua_S,1,"VanuView",0,&tolua_err) ||
     !tolua_isusertype(tolua_S,2,"QE_Point",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,3,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,4,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  VanuView* self = (VanuView*)  tolua_tousertype(tolua_S,1,0);
  QE_Point* pt = ((QE_Point*)  tolua_tousertype(tolua_S,2,0));
  int radius = 0;
  // A refused radius returns before FloodSelect runs, so the selection is not touched in that
  // case. The script cannot tell this from a completed call by the return value, as neither gives
  // one.
  if (!IntArgument(tolua_S,3,0,"VanuView:FloodSelect",&radius)) return 0;
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'FloodSelect'", NULL);
#endif
  {
   FloodSelect(self,pt,radius);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'FloodSelect'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: SelectScreenBox of class  VanuView */
#ifndef TOLUA_DISABLE_tolua_VANU_VIEW_VANU_VanuView_SelectScreenBox00
static int tolua_VANU_VIEW_VANU_VanuView_SelectScreenBox00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 // Both the mesh and the layer must be given explicitly. Nothing here tests whether they belong
 // together; the wrapper passes on the pair the script chose.
 if (
     !tolua_isusertype(tolua_S,1,"VanuView",0,&tolua_err) ||
     !tolua_isusertype(tolua_S,2,"M_Mesh",0,&tolua_err) ||
     !tolua_isusertype(tolua_S,3,"VanuLayer",0,&tolua_err) ||
     !tolua_isusertype(tolua_S,4,"QE_Point",0,&tolua_err) ||
     !tolua_isusertype(tolua_S,5,"QE_Point",0,&tolua_err) ||
     !tolua_isboolean(tolua_S,6,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,7,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  VanuView* self = (VanuView*)  tolua_tousertype(tolua_S,1,0);
  M_Mesh* mesh = ((M_Mesh*)  tolua_tousertype(tolua_S,2,0));
  VanuLayer* layer = ((VanuLayer*)  tolua_tousertype(tolua_S,3,0));
  // The two points are handed over in the script's order and are not sorted here, so a box dragged
  // from right to left arrives with a to the right of b.
  QE_Point* a = ((QE_Point*)  tolua_tousertype(tolua_S,4,0));
  QE_Point* b = ((QE_Point*)  tolua_tousertype(tolua_S,5,0));
  bool deselect = ((bool)  tolua_toboolean(tolua_S,6,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'SelectScreenBox'", NULL);
#endif
  {
   // Self first and then the arguments in stack order. The mesh and the layer are both object
   // pointers but of different types, so the compiler would catch an exchange of those two, though
   // not one of a and b.
   SelectScreenBox(self,mesh,layer,a,b,deselect);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'SelectScreenBox'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: Graphics of class  VanuView */
#ifndef TOLUA_DISABLE_tolua_VANU_VIEW_VANU_VanuView_Graphics00
static int tolua_VANU_VIEW_VANU_VanuView_Graphics00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 // No arguments besides the view. What the script does with the returned object is a separate call
 // on that object, tested against its own type.
 if (
     !tolua_isusertype(tolua_S,1,"VanuView",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  VanuView* self = (VanuView*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'Graphics'", NULL);
#endif
  {
   // The pointer is pushed without tolua_register_gc, so this wrapper does not make Lua the owner.
   // Letting go of the handle does not free the graphics object, and keeping it does not keep the
   // object alive.
   XGraphics* tolua_ret = (XGraphics*)  self->Graphics();
    // A null pointer is pushed as nil, so the script can test the result. tolua remembers the
    // handle for an address, so pushing the same object again normally yields the same Lua value
    // while an older handle still exists.
    tolua_pushusertype(tolua_S,(void*)tolua_ret,"XGraphics");
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'Graphics'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: ResetView of class  VanuView */
#ifndef TOLUA_DISABLE_tolua_VANU_VIEW_VANU_VanuView_ResetView00
static int tolua_VANU_VIEW_VANU_VanuView_ResetView00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 // The mode may be left out, so both view:ResetView() and view:ResetView(1) pass.
 if (
     !tolua_isusertype(tolua_S,1,"VanuView",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,1,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  VanuView* self = (VanuView*)  tolua_tousertype(tolua_S,1,0);
  int mode = 0;
  // The default is 2: view:ResetView() runs as ResetView(2). The value after the stack index is
  // what a missing argument gets, so changing the default means changing this number.
  if (!IntArgument(tolua_S,2,2,"VanuView:ResetView",&mode)) return 0;
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'ResetView'", NULL);
#endif
  {
   // The mode is not limited to a range here; an integer that IntArgument accepts goes to the view
   // as given.
   self->ResetView(mode);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'ResetView'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: PanDown of class  VanuView */
#ifndef TOLUA_DISABLE_tolua_VANU_VIEW_VANU_VanuView_PanDown00
static int tolua_VANU_VIEW_VANU_VanuView_PanDown00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 // The point must be present, though nil is let through to the call as null. The same three tests
 // open each of the twelve pan, zoom, rotate and orbit wrappers.
 if (
     !tolua_isusertype(tolua_S,1,"VanuView",0,&tolua_err) ||
     !tolua_isusertype(tolua_S,2,"QE_Point",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  VanuView* self = (VanuView*)  tolua_tousertype(tolua_S,1,0);
  QE_Point* pt = ((QE_Point*)  tolua_tousertype(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'PanDown'", NULL);
#endif
  {
   // Pan, zoom, rotate and orbit each have a Down, a Moved and an Up wrapper of this form: the
   // view and a point go to a free function and nothing comes back. The wrappers keep no state
   // from one call to the next, so anything that must carry over from Down to Moved is held behind
   // these functions.
   PanDown(self,pt);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'PanDown'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: PanMoved of class  VanuView */
#ifndef TOLUA_DISABLE_tolua_VANU_VIEW_VANU_VanuView_PanMoved00
static int tolua_VANU_VIEW_VANU_VanuView_PanMoved00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"VanuView",0,&tolua_err) ||
     !tolua_isusertype(tolua_S,2,"QE_Point",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  VanuView* self = (VanuView*)  tolua_tousertype(tolua_S,1,0);
  QE_Point* pt = ((QE_Point*)  tolua_tousertype(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'PanMoved'", NULL);
#endif
  {
   // Nothing here checks that PanDown ran before; the order of the three calls is up to the
   // script.
   PanMoved(self,pt);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'PanMoved'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: PanUp of class  VanuView */
#ifndef TOLUA_DISABLE_tolua_VANU_VIEW_VANU_VanuView_PanUp00
static int tolua_VANU_VIEW_VANU_VanuView_PanUp00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"VanuView",0,&tolua_err) ||
     !tolua_isusertype(tolua_S,2,"QE_Point",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  VanuView* self = (VanuView*)  tolua_tousertype(tolua_S,1,0);
  QE_Point* pt = ((QE_Point*)  tolua_tousertype(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'PanUp'", NULL);
#endif
  {
   // The point of this last call is passed on as well, so the handler can take the final position
   // into account and need not rely on the last PanMoved.
   PanUp(self,pt);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'PanUp'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: ZoomDown of class  VanuView */
#ifndef TOLUA_DISABLE_tolua_VANU_VIEW_VANU_VanuView_ZoomDown00
static int tolua_VANU_VIEW_VANU_VanuView_ZoomDown00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"VanuView",0,&tolua_err) ||
     !tolua_isusertype(tolua_S,2,"QE_Point",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  VanuView* self = (VanuView*)  tolua_tousertype(tolua_S,1,0);
  QE_Point* pt = ((QE_Point*)  tolua_tousertype(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'ZoomDown'", NULL);
#endif
  {
   // The point is passed by address and not converted. The same QE_Point from a mouse event can go
   // to this group or to the pan group without any change.
   ZoomDown(self,pt);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'ZoomDown'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: ZoomMoved of class  VanuView */
#ifndef TOLUA_DISABLE_tolua_VANU_VIEW_VANU_VanuView_ZoomMoved00
static int tolua_VANU_VIEW_VANU_VanuView_ZoomMoved00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"VanuView",0,&tolua_err) ||
     !tolua_isusertype(tolua_S,2,"QE_Point",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  VanuView* self = (VanuView*)  tolua_tousertype(tolua_S,1,0);
  QE_Point* pt = ((QE_Point*)  tolua_tousertype(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'ZoomMoved'", NULL);
#endif
  {
   // May run many times between one ZoomDown and one ZoomUp. The call allocates nothing that Lua
   // has to collect, as no result is pushed.
   ZoomMoved(self,pt);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'ZoomMoved'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: ZoomUp of class  VanuView */
#ifndef TOLUA_DISABLE_tolua_VANU_VIEW_VANU_VanuView_ZoomUp00
static int tolua_VANU_VIEW_VANU_VanuView_ZoomUp00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"VanuView",0,&tolua_err) ||
     !tolua_isusertype(tolua_S,2,"QE_Point",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  VanuView* self = (VanuView*)  tolua_tousertype(tolua_S,1,0);
  QE_Point* pt = ((QE_Point*)  tolua_tousertype(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'ZoomUp'", NULL);
#endif
  {
   ZoomUp(self,pt);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'ZoomUp'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: RotateDown of class  VanuView */
#ifndef TOLUA_DISABLE_tolua_VANU_VIEW_VANU_VanuView_RotateDown00
static int tolua_VANU_VIEW_VANU_VanuView_RotateDown00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"VanuView",0,&tolua_err) ||
     !tolua_isusertype(tolua_S,2,"QE_Point",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  VanuView* self = (VanuView*)  tolua_tousertype(tolua_S,1,0);
  QE_Point* pt = ((QE_Point*)  tolua_tousertype(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'RotateDown'", NULL);
#endif
  {
   // The message texts and the function names in this group differ only in the operation's name.
   // When one wrapper is copied to make another, the nil-self text, the error text and the call
   // all have to change together, or errors will name the wrong method.
   RotateDown(self,pt);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'RotateDown'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: RotateMoved of class  VanuView */
#ifndef TOLUA_DISABLE_tolua_VANU_VIEW_VANU_VanuView_RotateMoved00
static int tolua_VANU_VIEW_VANU_VanuView_RotateMoved00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"VanuView",0,&tolua_err) ||
     !tolua_isusertype(tolua_S,2,"QE_Point",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  VanuView* self = (VanuView*)  tolua_tousertype(tolua_S,1,0);
  QE_Point* pt = ((QE_Point*)  tolua_tousertype(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'RotateMoved'", NULL);
#endif
  {
   RotateMoved(self,pt);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'RotateMoved'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: RotateUp of class  VanuView */
#ifndef TOLUA_DISABLE_tolua_VANU_VIEW_VANU_VanuView_RotateUp00
static int tolua_VANU_VIEW_VANU_VanuView_RotateUp00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"VanuView",0,&tolua_err) ||
     !tolua_isusertype(tolua_S,2,"QE_Point",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  VanuView* self = (VanuView*)  tolua_tousertype(tolua_S,1,0);
  QE_Point* pt = ((QE_Point*)  tolua_tousertype(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'RotateUp'", NULL);
#endif
  {
   // A Lua error raised by an earlier test leaves the function before this line, so the handler
   // runs either with a checked view or not at all in builds that have the tests.
   RotateUp(self,pt);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'RotateUp'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: OrbitDown of class  VanuView */
#ifndef TOLUA_DISABLE_tolua_VANU_VIEW_VANU_VanuView_OrbitDown00
static int tolua_VANU_VIEW_VANU_VanuView_OrbitDown00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"VanuView",0,&tolua_err) ||
     !tolua_isusertype(tolua_S,2,"QE_Point",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  VanuView* self = (VanuView*)  tolua_tousertype(tolua_S,1,0);
  QE_Point* pt = ((QE_Point*)  tolua_tousertype(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'OrbitDown'", NULL);
#endif
  {
   // The view behind self is the object the script holds a handle to, so the effect lands on that
   // view and no other; the wrapper looks up no current or active view.
   OrbitDown(self,pt);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'OrbitDown'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: OrbitMoved of class  VanuView */
#ifndef TOLUA_DISABLE_tolua_VANU_VIEW_VANU_VanuView_OrbitMoved00
static int tolua_VANU_VIEW_VANU_VanuView_OrbitMoved00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"VanuView",0,&tolua_err) ||
     !tolua_isusertype(tolua_S,2,"QE_Point",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  VanuView* self = (VanuView*)  tolua_tousertype(tolua_S,1,0);
  QE_Point* pt = ((QE_Point*)  tolua_tousertype(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'OrbitMoved'", NULL);
#endif
  {
   OrbitMoved(self,pt);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'OrbitMoved'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: OrbitUp of class  VanuView */
#ifndef TOLUA_DISABLE_tolua_VANU_VIEW_VANU_VanuView_OrbitUp00
static int tolua_VANU_VIEW_VANU_VanuView_OrbitUp00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"VanuView",0,&tolua_err) ||
     !tolua_isusertype(tolua_S,2,"QE_Point",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  VanuView* self = (VanuView*)  tolua_tousertype(tolua_S,1,0);
  QE_Point* pt = ((QE_Point*)  tolua_tousertype(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'OrbitUp'", NULL);
#endif
  {
   // Returns nothing, like the rest of the group, so a script that wants to know the new view
   // state has to ask for it in a separate call.
   OrbitUp(self,pt);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'OrbitUp'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: DrawPreviewShape of class  VanuView */
#ifndef TOLUA_DISABLE_tolua_VANU_VIEW_VANU_VanuView_DrawPreviewShape00
static int tolua_VANU_VIEW_VANU_VanuView_DrawPreviewShape00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"VanuView",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  VanuView* self = (VanuView*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'DrawPreviewShape'", NULL);
#endif
  {
   // Takes no mesh, layer or graphics object: whatever the preview is drawn from must already be
   // known to the view when a script calls this.
   self->DrawPreviewShape();
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'DrawPreviewShape'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* get function: view of class  MouseEvent */
#ifndef TOLUA_DISABLE_tolua_get_MouseEvent_view_ptr
static int tolua_get_MouseEvent_view_ptr(lua_State* tolua_S)
{
  // tolua calls a getter with the object at index 1 when a script reads event.view, and a setter
  // with the object at 1 and the new value at 2. The functions are reached through the class's own
  // tables, so the getter tests self for null and does not test arguments.
  MouseEvent* self = (MouseEvent*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'view'",NULL);
#endif
   // Pushes the pointer stored in the event, not the address of the member. A null view reads as
   // nil in the script, and the event's view is not owned by the handle.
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
  // nil passes this test and clears the member, as a view pointer may be null. The pt, startPt,
  // vec and startVec setters add a nil test because they copy an object out of the pointer.
  if (!tolua_isusertype(tolua_S,2,"VanuView",0,&tolua_err))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  // Stores the pointer itself, so the event and the script then refer to the same view. Nothing
  // keeps that view alive on the event's behalf, and the former view is not released.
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
   // Pushes the address of the member, so the handle is a window into the event: a script that
   // changes the point through it changes the event. No copy is made and nothing is registered for
   // collection, which also means that the handle must not be used once the event is gone.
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
  // tolua_isusertype alone would let nil through, and the assignment below dereferences the
  // pointer; tolua_isvaluenil therefore comes first. The "#v" form of the message speaks of a
  // value and not of a numbered argument.
  if ((tolua_isvaluenil(tolua_S,2,&tolua_err) || !tolua_isusertype(tolua_S,2,"QE_Point",0,&tolua_err)))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  // Copies the whole point into the event. After event.pt = p, later changes to p do not reach the
  // event, whereas a handle read earlier from event.pt shows the new value, since it refers to the
  // member itself.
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
   // Refers to the event's own startPt, so reading it costs no allocation. To keep the position
   // beyond the event, a script needs its own copy.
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
  // Writes this one member. Neither pt nor startVec is recalculated, so a script that moves the
  // start has to set each member it wants to agree with the others.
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
   // Another handle into the event, this time under the QE_Vector2 name. Vectors returned by
   // Point2Vec carry the same type name but are separate heap objects that Lua collects; this one
   // is part of the event and is not registered.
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
  // A vector returned by Point2Vec can be assigned here directly: its value is copied, so the
  // event does not depend on when Lua collects that temporary object.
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
   // Scripts can pass this handle wherever a QE_Vector2 is expected, for instance as argument 3 of
   // PickBone, in which case PickBone works on the event's own member.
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
  // Copied by value like vec, and just as independent: assigning vec to startVec makes them equal
  // once, and they can differ again afterwards.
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
  // Pushed as a Lua boolean on purpose. In Lua the number 0 counts as true, so a flag pushed as a
  // number would make "if event.shiftKey" succeed in both cases.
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
  // Accepts true, false and nil. Assigning nil stores false, so the flag has two states for
  // scripts, and reading it back after a nil gives false and not nil.
  if (!tolua_isboolean(tolua_S,2,0,&tolua_err))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  // Changes the flag in this event alone. It does not touch the keyboard state or other events,
  // but code that later reads the same event object sees the new value.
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
  // The three modifier flags are separate members with no rule between them; a script may set
  // ctrlKey while shiftKey or altKey is already set.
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
  // Widens the stored value to lua_Number, which is exact for a float. No range is applied on
  // reading; the script sees the number as it was stored.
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
  // A number or a string that reads as one is accepted; nil is refused here, unlike for the
  // boolean members, because it does not convert to a number.
  if (!tolua_isnumber(tolua_S,2,0,&tolua_err))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  // Narrowed to float, so a value may read back slightly changed: with the usual double
  // lua_Number, 0.1 comes back as about 0.1000000015. Scripts should compare with a tolerance. No
  // limits are applied to the value either.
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
   // The same arrangement as for MouseEvent: the stored pointer is pushed under the VanuView name,
   // so the methods of that class work on the result at once, as in event.view:Refresh().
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
  // nil is allowed and stored as null. A script that clears the view must expect later readers of
  // the event to get nil.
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
  // The code is handed out as a plain number and not as a character, so scripts compare it with
  // numbers.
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
  // Makes sure a wrong type stops with an error that names the expected type. The conversion to
  // int is a separate step with its own failure path below.
  if (!tolua_isnumber(tolua_S,2,0,&tolua_err))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  int value = 0;
  // Stands outside the TOLUA_RELEASE guard, so the conversion is checked in both kinds of build.
  // When it is refused the function returns before the assignment and the event keeps its former
  // keyCode. The name is written with a dot, as the script accesses a member and does not call a
  // method.
  if (!IntArgument(tolua_S,2,0,"KeyEvent.keyCode",&value)) return 0;
  // Reached only with a converted value, so the member is never set from the initial 0 of a failed
  // conversion.
  self->keyCode = value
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
  // KeyEvent has its own flag members and accessors. They are not shared with MouseEvent, so a
  // change to how modifiers are exposed has to be made in both sets.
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
  // nil arrives here as false, after the test above has let it pass.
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
  // The cast makes sure Lua gets a strict true or false, whatever arithmetic type the member has.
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

/* method: SetPreviewText of class  QE_FontPreview */
#ifndef TOLUA_DISABLE_tolua_VANU_VIEW_VANU_QE_FontPreview_SetPreviewText00
static int tolua_VANU_VIEW_VANU_QE_FontPreview_SetPreviewText00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 // The string test also accepts numbers and nil. A number is converted to its text, so
 // preview:SetPreviewText(12) shows up as "12"; nil becomes a null pointer.
 if (
     !tolua_isusertype(tolua_S,1,"QE_FontPreview",0,&tolua_err) ||
     !tolua_isstring(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_FontPreview* self = (QE_FontPreview*)  tolua_tousertype(tolua_S,1,0);
  // The characters belong to Lua and are sure to stay valid just while the string is on this
  // call's stack. Code that wants the text later needs a copy. Being a C string, it ends at the
  // first zero byte even though a Lua string may contain more.
  const char* text = ((const char*)  tolua_tostring(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'SetPreviewText'", NULL);
#endif
  {
   // Passes the text on without drawing anything here; scripts have a separate Refresh call on the
   // same object.
   self->SetPreviewText(text);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'SetPreviewText'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: SetFontName of class  QE_FontPreview */
#ifndef TOLUA_DISABLE_tolua_VANU_VIEW_VANU_QE_FontPreview_SetFontName00
static int tolua_VANU_VIEW_VANU_QE_FontPreview_SetFontName00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"QE_FontPreview",0,&tolua_err) ||
     !tolua_isstring(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_FontPreview* self = (QE_FontPreview*)  tolua_tousertype(tolua_S,1,0);
  // As with the preview text, nil gives null, and the pointer must not be held beyond this call
  // without copying the characters.
  const char* name = ((const char*)  tolua_tostring(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'SetFontName'", NULL);
#endif
  {
   self->SetFontName(name);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'SetFontName'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: Refresh of class  QE_FontPreview */
#ifndef TOLUA_DISABLE_tolua_VANU_VIEW_VANU_QE_FontPreview_Refresh00
static int tolua_VANU_VIEW_VANU_QE_FontPreview_Refresh00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"QE_FontPreview",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_FontPreview* self = (QE_FontPreview*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'Refresh'", NULL);
#endif
  {
   // QE_FontPreview has a Refresh wrapper of its own. The wrapper names in C carry the class name,
   // which keeps it apart from those of VanuView and QE_MeshPreview, while scripts see the same
   // short name on all three.
   self->Refresh();
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'Refresh'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* function: FontPreview */
#ifndef TOLUA_DISABLE_tolua_VANU_VIEW_VANU_FontPreview00
static int tolua_VANU_VIEW_VANU_FontPreview00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 // A plain function and no method, so the width is at index 1 and there is no self. It is called
 // with a dot, as in VANU.FontPreview(200, 100); a colon would put the VANU table at index 1 and
 // fail the number test.
 if (
     !tolua_isnumber(tolua_S,1,0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  int width = 0;
  // If either size is refused, the function returns before a preview is asked for, and the
  // script's variable is nil. The context string has no class part, as this is a free function.
  if (!IntArgument(tolua_S,1,0,"FontPreview",&width)) return 0;
  int height = 0;
  if (!IntArgument(tolua_S,2,0,"FontPreview",&height)) return 0;
  {
   // Inside this wrapper the name FontPreview is the C++ function, and its result is a
   // QE_FontPreview. The sizes go through as converted; zero or negative values are not filtered
   // here.
   QE_FontPreview* tolua_ret = (QE_FontPreview*)  FontPreview(width,height);
    // Pushed without registration for collection, so Lua does not delete the preview when the
    // script drops its handle. A null result reaches the script as nil, which is worth testing
    // before the first method call.
    tolua_pushusertype(tolua_S,(void*)tolua_ret,"QE_FontPreview");
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'FontPreview'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: Mesh of class  QE_MeshPreview */
#ifndef TOLUA_DISABLE_tolua_VANU_VIEW_VANU_QE_MeshPreview_Mesh00
static int tolua_VANU_VIEW_VANU_QE_MeshPreview_Mesh00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"QE_MeshPreview",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_MeshPreview* self = (QE_MeshPreview*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'Mesh'", NULL);
#endif
  {
   // The mesh is handed out by address, so what a script does to it through the M_Mesh methods
   // changes the preview's mesh directly. The handle neither owns the mesh nor keeps the preview
   // alive.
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

/* method: CreateShape of class  QE_MeshPreview */
#ifndef TOLUA_DISABLE_tolua_VANU_VIEW_VANU_QE_MeshPreview_CreateShape00
static int tolua_VANU_VIEW_VANU_QE_MeshPreview_CreateShape00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 // fill has to be written out: preview:CreateShape() is an error, while preview:CreateShape(nil)
 // passes and means false.
 if (
     !tolua_isusertype(tolua_S,1,"QE_MeshPreview",0,&tolua_err) ||
     !tolua_isboolean(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_MeshPreview* self = (QE_MeshPreview*)  tolua_tousertype(tolua_S,1,0);
  bool fill = ((bool)  tolua_toboolean(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'CreateShape'", NULL);
#endif
  {
   // The returned flag is given to the script unchanged, and a false result does not raise an
   // error. A script that depends on the shape has to look at the value.
   bool tolua_ret = (bool)  self->CreateShape(fill);
   tolua_pushboolean(tolua_S,(bool)tolua_ret);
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

/* method: AutoZoom of class  QE_MeshPreview */
#ifndef TOLUA_DISABLE_tolua_VANU_VIEW_VANU_QE_MeshPreview_AutoZoom00
static int tolua_VANU_VIEW_VANU_QE_MeshPreview_AutoZoom00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"QE_MeshPreview",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_MeshPreview* self = (QE_MeshPreview*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'AutoZoom'", NULL);
#endif
  {
   // Returns nothing and does not call Refresh from here; the two are separate steps for the
   // script.
   self->AutoZoom();
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'AutoZoom'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: Refresh of class  QE_MeshPreview */
#ifndef TOLUA_DISABLE_tolua_VANU_VIEW_VANU_QE_MeshPreview_Refresh00
static int tolua_VANU_VIEW_VANU_QE_MeshPreview_Refresh00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"QE_MeshPreview",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_MeshPreview* self = (QE_MeshPreview*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'Refresh'", NULL);
#endif
  {
   // Works on the preview behind self and returns no result, so it can be the last call after the
   // mesh has been changed through the handle from Mesh.
   self->Refresh();
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'Refresh'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* function: MeshPreview */
#ifndef TOLUA_DISABLE_tolua_VANU_VIEW_VANU_MeshPreview00
static int tolua_VANU_VIEW_VANU_MeshPreview00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 // Both sizes are required numbers, and the tolua_isnoobj at index 3 rejects a third one, so a
 // call meant for a function with more parameters fails at once.
 if (
     !tolua_isnumber(tolua_S,1,0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  int width = 0;
  // The two conversions run in argument order, so when both sizes are unusable it is the width
  // that ends the call.
  if (!IntArgument(tolua_S,1,0,"MeshPreview",&width)) return 0;
  int height = 0;
  if (!IntArgument(tolua_S,2,0,"MeshPreview",&height)) return 0;
  {
   QE_MeshPreview* tolua_ret = (QE_MeshPreview*)  MeshPreview(width,height);
    // The type name decides which methods the script finds on the handle. It has to be the class's
    // registered name, not that of the function MeshPreview that returns the object.
    tolua_pushusertype(tolua_S,(void*)tolua_ret,"QE_MeshPreview");
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'MeshPreview'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* Open function */
TOLUA_API int tolua_VANU_VIEW_open (lua_State* tolua_S)
{
 // Sets up the tables tolua keeps in the Lua registry. It does so once per state and leaves them
 // alone on later calls, so several bindings can be opened in the same state in any order. It has
 // to precede the type registration, which uses those tables.
 tolua_open(tolua_S);
 // Must come before the class declarations: tolua_cclass fetches the metatables of the class and
 // its base by name and expects to find them.
 tolua_reg_types(tolua_S);
 // A null name stands for the global table. The 0 says that the module has no variables of its
 // own, so no get and set hooks are installed on the globals.
 tolua_module(tolua_S,NULL,0);
 tolua_beginmodule(tolua_S,NULL);
  // Uses an existing VANU table if another binding has already made one and creates it otherwise.
  // The functions and classes of both then end up side by side in the same table; an equal name
  // would replace the earlier entry.
  tolua_module(tolua_S,"VANU",0);
  // Pushes the VANU table, and the calls that follow write into whatever table is on top of the
  // stack. Each tolua_beginmodule therefore needs its tolua_endmodule; one left out would put the
  // following names into the wrong table.
  tolua_beginmodule(tolua_S,"VANU");
   // The first name is the one scripts see, the second the registered type name. The empty string
   // means that no base class is declared to Lua, and NULL that no collector is given, so this
   // declaration supplies no way for Lua to delete a view.
   tolua_cclass(tolua_S,"VanuView","VanuView","",NULL);
   tolua_beginmodule(tolua_S,"VanuView");
    // The class table is the metatable of the handles, so a function entered here is found on each
    // VanuView object. A new wrapper has no effect until it has a line in this list.
    tolua_function(tolua_S,"Refresh",tolua_VANU_VIEW_VANU_VanuView_Refresh00);
    tolua_function(tolua_S,"DrawMe",tolua_VANU_VIEW_VANU_VanuView_DrawMe00);
    tolua_function(tolua_S,"Point2Vec",tolua_VANU_VIEW_VANU_VanuView_Point2Vec00);
    tolua_function(tolua_S,"PickPoint",tolua_VANU_VIEW_VANU_VanuView_PickPoint00);
    tolua_function(tolua_S,"PickEdge",tolua_VANU_VIEW_VANU_VanuView_PickEdge00);
    tolua_function(tolua_S,"PickShape",tolua_VANU_VIEW_VANU_VanuView_PickShape00);
    tolua_function(tolua_S,"PickBone",tolua_VANU_VIEW_VANU_VanuView_PickBone00);
    tolua_function(tolua_S,"FloodSelect",tolua_VANU_VIEW_VANU_VanuView_FloodSelect00);
    tolua_function(tolua_S,"SelectScreenBox",tolua_VANU_VIEW_VANU_VanuView_SelectScreenBox00);
    tolua_function(tolua_S,"Graphics",tolua_VANU_VIEW_VANU_VanuView_Graphics00);
    tolua_function(tolua_S,"ResetView",tolua_VANU_VIEW_VANU_VanuView_ResetView00);
    tolua_function(tolua_S,"PanDown",tolua_VANU_VIEW_VANU_VanuView_PanDown00);
    tolua_function(tolua_S,"PanMoved",tolua_VANU_VIEW_VANU_VanuView_PanMoved00);
    tolua_function(tolua_S,"PanUp",tolua_VANU_VIEW_VANU_VanuView_PanUp00);
    tolua_function(tolua_S,"ZoomDown",tolua_VANU_VIEW_VANU_VanuView_ZoomDown00);
    tolua_function(tolua_S,"ZoomMoved",tolua_VANU_VIEW_VANU_VanuView_ZoomMoved00);
    tolua_function(tolua_S,"ZoomUp",tolua_VANU_VIEW_VANU_VanuView_ZoomUp00);
    tolua_function(tolua_S,"RotateDown",tolua_VANU_VIEW_VANU_VanuView_RotateDown00);
    tolua_function(tolua_S,"RotateMoved",tolua_VANU_VIEW_VANU_VanuView_RotateMoved00);
    tolua_function(tolua_S,"RotateUp",tolua_VANU_VIEW_VANU_VanuView_RotateUp00);
    tolua_function(tolua_S,"OrbitDown",tolua_VANU_VIEW_VANU_VanuView_OrbitDown00);
    tolua_function(tolua_S,"OrbitMoved",tolua_VANU_VIEW_VANU_VanuView_OrbitMoved00);
    tolua_function(tolua_S,"OrbitUp",tolua_VANU_VIEW_VANU_VanuView_OrbitUp00);
    tolua_function(tolua_S,"DrawPreviewShape",tolua_VANU_VIEW_VANU_VanuView_DrawPreviewShape00);
   tolua_endmodule(tolua_S);
   // Placed after the end of VanuView, so it becomes VANU.MSG_BASE and not a member of the class.
   // The value is copied into the table as a number when the module is opened.
   tolua_constant(tolua_S,"MSG_BASE",MSG_BASE);
   tolua_cclass(tolua_S,"MouseEvent","MouseEvent","",NULL);
   tolua_beginmodule(tolua_S,"MouseEvent");
    // Registers a getter and a setter under one name; scripts then use event.view like an ordinary
    // field. A null setter would make the field read-only, and each field of the two event classes
    // is given one.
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
   // Declared with QE_View as its base, so a preview handle is accepted where a binding tests for
   // QE_View, and methods registered for QE_View are found on it. The font preview's own entries
   // are looked up first.
   tolua_cclass(tolua_S,"QE_FontPreview","QE_FontPreview","QE_View",NULL);
   tolua_beginmodule(tolua_S,"QE_FontPreview");
    tolua_function(tolua_S,"SetPreviewText",tolua_VANU_VIEW_VANU_QE_FontPreview_SetPreviewText00);
    tolua_function(tolua_S,"SetFontName",tolua_VANU_VIEW_VANU_QE_FontPreview_SetFontName00);
    // The same script name as in VanuView, bound to another wrapper. Which one runs depends on the
    // class of the handle before the colon.
    tolua_function(tolua_S,"Refresh",tolua_VANU_VIEW_VANU_QE_FontPreview_Refresh00);
   tolua_endmodule(tolua_S);
   // Stands after tolua_endmodule, so it goes into the VANU table as a free function and is not a
   // method of the class.
   tolua_function(tolua_S,"FontPreview",tolua_VANU_VIEW_VANU_FontPreview00);
   // A sibling of QE_FontPreview under the same base. A handle of one fails the type tests in the
   // other's wrappers, since a common base does not make them interchangeable.
   tolua_cclass(tolua_S,"QE_MeshPreview","QE_MeshPreview","QE_View",NULL);
   tolua_beginmodule(tolua_S,"QE_MeshPreview");
    tolua_function(tolua_S,"Mesh",tolua_VANU_VIEW_VANU_QE_MeshPreview_Mesh00);
    tolua_function(tolua_S,"CreateShape",tolua_VANU_VIEW_VANU_QE_MeshPreview_CreateShape00);
    tolua_function(tolua_S,"AutoZoom",tolua_VANU_VIEW_VANU_QE_MeshPreview_AutoZoom00);
    tolua_function(tolua_S,"Refresh",tolua_VANU_VIEW_VANU_QE_MeshPreview_Refresh00);
   tolua_endmodule(tolua_S);
   // Together with the class above this is how scripts get a mesh preview: no constructor is
   // registered for QE_MeshPreview, so its objects come from this function.
   tolua_function(tolua_S,"MeshPreview",tolua_VANU_VIEW_VANU_MeshPreview00);
  tolua_endmodule(tolua_S);
 // Closes the global table opened first. With it the begin and end calls are balanced and the
 // stack is back to the height it had before them.
 tolua_endmodule(tolua_S);
 return 1;
}


#if defined(LUA_VERSION_NUM) && LUA_VERSION_NUM >= 501
 // Lua's require looks for a C function called luaopen_ plus the module name, so this name lets
 // require("VANU_VIEW") find the binding. The guard limits it to Lua 5.1 and later, where
 // LUA_VERSION_NUM is 501 or more.
 TOLUA_API int luaopen_VANU_VIEW (lua_State* tolua_S) {
 return tolua_VANU_VIEW_open(tolua_S);
};
#endif

