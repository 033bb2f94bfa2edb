/*
** Lua binding: QE
** Generated automatically by tolua++-1.0.93 from qe.pkg; run tools/gen-bindings.
*/

#ifndef __cplusplus
#include "stdlib.h"
#endif
#include "string.h"

#include "tolua++.h"

/* Exported function */
TOLUA_API int  tolua_QE_open (lua_State* tolua_S);

#include "core/qe_color.h"
#include "core/qe_colorvector.h"
#include "core/qe_matrix.h"
#include "core/qe_point.h"
#include "core/qe_rect.h"
#include "core/qe_vector2.h"
#include "core/qe_vector3.h"
#include "scripting/bindings/binding_support.h"
#include "scripting/bindings/qe_functions.h"

/* function to release collected object via destructor */
#ifdef __cplusplus

static int tolua_collect_rgb_color (lua_State* tolua_S)
{
 // The handle stores an untyped pointer, so this cast has to name the class under which the object
 // was pushed; delete then runs the matching destructor. The runtime calls a collector with the
 // dying handle as argument 1, and only for objects entered in tolua_gc. That is how
 // ReleaseCollectorOwnership keeps an object alive: it removes that entry.
 rgb_color* self = (rgb_color*) tolua_tousertype(tolua_S,1,0);
	// Deleting a null pointer does nothing in C++, so the collector needs no test of self and
	// raises no Lua error in the middle of a collection, unlike the delete binding that scripts
	// call.
	Mtolua_delete(self);
	return 0;
}

// In this module only new_local and the call form QE.Rect() register a rectangle for collection.
// One made with new does not come here on its own; it stays until the script or the program
// releases it.
static int tolua_collect_QE_Rect (lua_State* tolua_S)
{
 QE_Rect* self = (QE_Rect*) tolua_tousertype(tolua_S,1,0);
	Mtolua_delete(self);
	return 0;
}

// Passed as the last argument of the tolua_cclass call for Point, which ties it to that class. A
// collector given to the wrong class would delete objects through the wrong type, since the
// pointer in the handle carries no type for the compiler to check.
static int tolua_collect_QE_Point (lua_State* tolua_S)
{
 QE_Point* self = (QE_Point*) tolua_tousertype(tolua_S,1,0);
	Mtolua_delete(self);
	return 0;
}

// Beside the objects from new_local, the results of the arithmetic operators end here. An
// expression such as a + b * 2 makes two heap objects, one for the product and one for the sum,
// and each is deleted separately once its handle is collected.
static int tolua_collect_QE_ColorVector (lua_State* tolua_S)
{
 QE_ColorVector* self = (QE_ColorVector*) tolua_tousertype(tolua_S,1,0);
	Mtolua_delete(self);
	return 0;
}

// None of the matrix bindings returns a matrix by value, so in this module the matrices that reach
// this collector are those from new_local or QE.Matrix().
static int tolua_collect_QE_Matrix (lua_State* tolua_S)
{
 QE_Matrix* self = (QE_Matrix*) tolua_tousertype(tolua_S,1,0);
	Mtolua_delete(self);
	return 0;
}

// Norm, Cross and the four operators hand out heap copies registered with the collector, so
// scripts that compute with these vectors in a loop rely on this function to free the intermediate
// results.
static int tolua_collect_QE_Vector3 (lua_State* tolua_S)
{
 QE_Vector3* self = (QE_Vector3*) tolua_tousertype(tolua_S,1,0);
	Mtolua_delete(self);
	return 0;
}

// Frees the copies that Norm, GetOrthogonal and the operators make, as well as objects from
// new_local. The return value 0 tells Lua that no result was left on the stack.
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
 // Each call creates the metatables for one type name. They must exist before tolua_cclass fills
 // them and before a handle of that type is pushed or checked. The string is the key that the
 // checks and pushes below use, so it has to match them letter for letter.
 tolua_usertype(tolua_S,"rgb_color");
 tolua_usertype(tolua_S,"QE_Rect");
 // FinishBindingRuntime looks up the metatable with exactly this name and takes its __newindex as
 // the sign by which it recognises every class metatable. Renaming the type here, or calling
 // FinishBindingRuntime before this module is opened, would leave it without that reference.
 tolua_usertype(tolua_S,"QE_Point");
 tolua_usertype(tolua_S,"QE_ColorVector");
 tolua_usertype(tolua_S,"QE_Matrix");
 tolua_usertype(tolua_S,"QE_Vector3");
 tolua_usertype(tolua_S,"QE_Vector2");
}

/* method: new of class  rgb_color */
#ifndef TOLUA_DISABLE_tolua_QE_QE_rgb_color_new00
static int tolua_QE_QE_rgb_color_new00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 // Filled in by the first test that fails and read only at tolua_lerror. When every test passes it
 // is never looked at, so it needs no initial value.
 tolua_Error tolua_err;
 // Argument 1 must be the class table itself, which the colon in QE.rgb_color:new() supplies; with
 // a dot there would be no argument 1 and the call is refused. The last test demands that nothing
 // follows, so stray arguments are an error and are not silently ignored.
 if (
     !tolua_isusertable(tolua_S,1,"rgb_color",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  {
   // The empty parentheses value-initialize the object: a plain struct without a constructor of
   // its own starts with zeroed members instead of leftover memory. Dropping them would change
   // what a script finds in a fresh object.
   rgb_color* tolua_ret = (rgb_color*)  Mtolua_new((rgb_color)());
    // The runtime keeps handles by object address, so pushing the same address again finds the
    // existing handle. Nothing is registered with the collector here: losing the last handle does
    // not free the object, and somebody has to delete it.
    tolua_pushusertype(tolua_S,(void*)tolua_ret,"rgb_color");
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 // The "#f" prefix makes the runtime add which argument failed, what it was and what was expected,
 // all taken from tolua_err. The call raises a Lua error and does not come back, so the return
 // after it only completes the function.
 tolua_error(tolua_S,"#ferror in function 'new'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: new_local of class  rgb_color */
#ifndef TOLUA_DISABLE_tolua_QE_QE_rgb_color_new00_local
static int tolua_QE_QE_rgb_color_new00_local(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertable(tolua_S,1,"rgb_color",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  {
   // Identical to new up to the push; the one difference between the two is who frees the object
   // afterwards.
   rgb_color* tolua_ret = (rgb_color*)  Mtolua_new((rgb_color)());
    tolua_pushusertype(tolua_S,(void*)tolua_ret,"rgb_color");
    // Must follow the push, because the registration reads the object's address and metatable from
    // the handle on top of the stack. From here on the collector deletes the object when its
    // handle dies, unless ReleaseCollectorOwnership or InvalidateHandles removes the entry first.
    tolua_register_gc(tolua_S,lua_gettop(tolua_S));
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 // The text says 'new' here too, and also when the script wrote QE.rgb_color(). When tracing such
 // an error, look for all three ways of making the object.
 tolua_error(tolua_S,"#ferror in function 'new'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: delete of class  rgb_color */
#ifndef TOLUA_DISABLE_tolua_QE_QE_rgb_color_delete00
static int tolua_QE_QE_rgb_color_delete00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 // Here argument 1 is an object, not the class table, so the test is tolua_isusertype where the
 // constructors use tolua_isusertable. That test accepts nil as well as a matching handle, which
 // is why self is checked again below.
 if (
     !tolua_isusertype(tolua_S,1,"rgb_color",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  rgb_color* self = (rgb_color*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  // A nil argument or a handle emptied by InvalidateHandles gives a null self. The text has no "#"
  // marker, so there is no failed check to describe and NULL is passed in place of the error
  // record.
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

/* method: new of class  QE_Point */
#ifndef TOLUA_DISABLE_tolua_QE_QE_Point_new00
static int tolua_QE_QE_Point_new00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 // Point takes no initial coordinates: QE.Point:new(3, 4) is refused by the test on argument 2. A
 // script makes the point first and then calls Set or assigns the members.
 if (
     !tolua_isusertable(tolua_S,1,"QE_Point",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  {
   QE_Point* tolua_ret = (QE_Point*)  Mtolua_new((QE_Point)());
    // The type name decides which metatable the handle gets, and so which members, methods and
    // collector it has. The cast to void* drops the C++ type, so the compiler would not notice a
    // name that does not fit the pointer.
    tolua_pushusertype(tolua_S,(void*)tolua_ret,"QE_Point");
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

/* method: new_local of class  QE_Point */
#ifndef TOLUA_DISABLE_tolua_QE_QE_Point_new00_local
static int tolua_QE_QE_Point_new00_local(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertable(tolua_S,1,"QE_Point",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  {
   QE_Point* tolua_ret = (QE_Point*)  Mtolua_new((QE_Point)());
    tolua_pushusertype(tolua_S,(void*)tolua_ret,"QE_Point");
    // lua_gettop is the index of the handle just pushed. Ownership is recorded per object address,
    // not per variable, so several script variables can share the point and it is deleted once,
    // after the last of them is gone.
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

/* method: delete of class  QE_Point */
#ifndef TOLUA_DISABLE_tolua_QE_QE_Point_delete00
static int tolua_QE_QE_Point_delete00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"QE_Point",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_Point* self = (QE_Point*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'delete'", NULL);
#endif
  // Deletion happens at once, whatever variables still refer to the handle; nothing in this
  // binding empties the handle or touches the tables that InvalidateHandles looks after.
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

/* get function: x of class  QE_Point */
#ifndef TOLUA_DISABLE_tolua_get_QE_Point_x
static int tolua_get_QE_Point_x(lua_State* tolua_S)
{
  // The runtime calls a getter with the handle as argument 1. The handle only points at the C++
  // object, so each read sees the object's present value, including changes the program has made
  // since the script got the handle.
  QE_Point* self = (QE_Point*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  // A member read reaches this getter through the runtime's own C function, so the error would
  // carry no script line by itself. FinishBindingRuntime wraps __index for that reason and puts
  // "chunk:line:" in front of the message.
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'x'",NULL);
#endif
  // Lua numbers are doubles by default, and a double holds every 32-bit integer exactly, so the
  // value comes back to the script unchanged.
  tolua_pushnumber(tolua_S,(lua_Number)self->x);
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: x of class  QE_Point */
#ifndef TOLUA_DISABLE_tolua_set_QE_Point_x
static int tolua_set_QE_Point_x(lua_State* tolua_S)
{
  QE_Point* self = (QE_Point*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  // Self is tested before the value, so an assignment through an empty handle reports the handle
  // even when the assigned value is wrong too.
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'x'",NULL);
  // A setter gets the handle as argument 1 and the assigned value as argument 2. Lua counts a
  // string that reads as a number as a number, so p.x = "12" passes and stores 12, while p.x =
  // "left" or nil raises the error.
  if (!tolua_isnumber(tolua_S,2,0,&tolua_err))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  int value = 0;
  // The conversion cuts toward zero, so 3.9 is stored as 3 and -3.9 as -3. A value such as
  // 2147483648, one above the largest int, is reported and the function returns before the
  // assignment, leaving the member as it was. The return value 0 means no Lua results; it does not
  // signal failure.
  if (!IntArgument(tolua_S,2,0,"QE_Point.x",&value)) return 0;
  self->x = value
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* get function: y of class  QE_Point */
#ifndef TOLUA_DISABLE_tolua_get_QE_Point_y
static int tolua_get_QE_Point_y(lua_State* tolua_S)
{
  // Nothing is cached between calls: the pointer is taken from the handle on every access, so a
  // handle emptied a moment ago is noticed at the next read.
  QE_Point* self = (QE_Point*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'y'",NULL);
#endif
  tolua_pushnumber(tolua_S,(lua_Number)self->y);
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: y of class  QE_Point */
#ifndef TOLUA_DISABLE_tolua_set_QE_Point_y
static int tolua_set_QE_Point_y(lua_State* tolua_S)
{
  QE_Point* self = (QE_Point*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  // Without this test an emptied handle would lead to a write through a null pointer. It is left
  // out when TOLUA_RELEASE is defined, as are the type checks around it.
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'y'",NULL);
  if (!tolua_isnumber(tolua_S,2,0,&tolua_err))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  int value = 0;
  // A result of 0/0 is not a number and fails both range comparisons in NumberWithin, so it is
  // refused like a value that is too large. The third argument is the fallback for an absent
  // value, which a setter does not meet because the assignment always supplies one.
  if (!IntArgument(tolua_S,2,0,"QE_Point.y",&value)) return 0;
  self->y = value
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* method: Set of class  QE_Point */
#ifndef TOLUA_DISABLE_tolua_QE_QE_Point_Set00
static int tolua_QE_QE_Point_Set00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 // Scripts do not call this overload directly. Set01 is registered later under the same name and
 // comes here when its own checks fail, so this is the last candidate and the one that reports an
 // error.
 if (
     !tolua_isusertype(tolua_S,1,"QE_Point",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnumber(tolua_S,3,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,4,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_Point* self = (QE_Point*)  tolua_tousertype(tolua_S,1,0);
  int x = 0;
  // Both numbers are converted before the point is touched, so the call takes effect wholly or not
  // at all. With p:Set(5, 1e12) the 5 converts, the second number is refused below, and the point
  // keeps both old values.
  if (!IntArgument(tolua_S,2,0,"QE_Point:Set",&x)) return 0;
  int y = 0;
  if (!IntArgument(tolua_S,3,0,"QE_Point:Set",&y)) return 0;
#ifndef TOLUA_RELEASE
  // This test stands after the conversions, so with an empty handle and a number out of range the
  // script sees the range report and not this error.
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'Set'", NULL);
#endif
  {
   self->Set(x,y);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 // Since this is the end of the overload chain, the message describes what this version expected.
 // A call like p:Set("a") is therefore told that a number was expected, although passing a point
 // would have been fine as well.
 tolua_error(tolua_S,"#ferror in function 'Set'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: Set of class  QE_Point */
#ifndef TOLUA_DISABLE_tolua_QE_QE_Point_Set01
static int tolua_QE_QE_Point_Set01(lua_State* tolua_S)
{
 // Not inside the TOLUA_RELEASE condition, unlike the record in Set00: here the checks choose
 // between two overloads, so they are needed in every build.
 tolua_Error tolua_err;
 // The type test lets nil through, so nil is refused separately for argument 2, which is
 // dereferenced below. With p:Set(3, 4) argument 2 is a number, the test fails and control goes to
 // the two-number version.
 if (
     !tolua_isusertype(tolua_S,1,"QE_Point",0,&tolua_err) ||
     (tolua_isvaluenil(tolua_S,2,&tolua_err) || !tolua_isusertype(tolua_S,2,"QE_Point",0,&tolua_err)) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
 {
  QE_Point* self = (QE_Point*)  tolua_tousertype(tolua_S,1,0);
  // Points at the other point itself, not at a copy. Passing the same point for both arguments
  // makes p and self equal.
  QE_Point* p = ((QE_Point*)  tolua_tousertype(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'Set'", NULL);
#endif
  {
   self->Set(*p);
  }
 }
 return 0;
// A mismatch is no error at this stage: the contents of tolua_err are dropped and the next
// candidate runs. The checks leave the arguments where they were on the Lua stack, so Set00 can
// read them again from index 1.
tolua_lerror:
 return tolua_QE_QE_Point_Set00(tolua_S);
}
#endif //#ifndef TOLUA_DISABLE

/* method: new of class  QE_Rect */
#ifndef TOLUA_DISABLE_tolua_QE_QE_Rect_new00
static int tolua_QE_QE_Rect_new00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 // The test of argument 2 also rejects QE.Rect:new(0, 0, 10, 10): the binding offers no
 // constructor with edges, so they are assigned one by one afterwards.
 if (
     !tolua_isusertable(tolua_S,1,"QE_Rect",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  {
   QE_Rect* tolua_ret = (QE_Rect*)  Mtolua_new((QE_Rect)());
    // The rectangle is handed out without an owner. That suits an object the program is going to
    // keep, but a script that needs it for a moment only should use new_local.
    tolua_pushusertype(tolua_S,(void*)tolua_ret,"QE_Rect");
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

/* method: new_local of class  QE_Rect */
#ifndef TOLUA_DISABLE_tolua_QE_QE_Rect_new00_local
static int tolua_QE_QE_Rect_new00_local(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 // The call form QE.Rect() arrives here with the class table as argument 1, just as
 // QE.Rect:new_local() does, so one check serves both.
 if (
     !tolua_isusertable(tolua_S,1,"QE_Rect",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  {
   QE_Rect* tolua_ret = (QE_Rect*)  Mtolua_new((QE_Rect)());
    tolua_pushusertype(tolua_S,(void*)tolua_ret,"QE_Rect");
    // If the address already has an owner entry, the runtime keeps the old one, so registering
    // twice does not lead to two deletions.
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

/* method: delete of class  QE_Rect */
#ifndef TOLUA_DISABLE_tolua_QE_QE_Rect_delete00
static int tolua_QE_QE_Rect_delete00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"QE_Rect",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_Rect* self = (QE_Rect*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  // Raises an error where a bare delete of a null pointer would pass without a trace, so a script
  // that deletes through an emptied handle hears about it.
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

/* get function: left of class  QE_Rect */
#ifndef TOLUA_DISABLE_tolua_get_QE_Rect_left
static int tolua_get_QE_Rect_left(lua_State* tolua_S)
{
  // The index is 1 because the runtime passes the handle alone to a getter; the member's name has
  // already been used to find this function.
  QE_Rect* self = (QE_Rect*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'left'",NULL);
#endif
  tolua_pushnumber(tolua_S,(lua_Number)self->left);
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: left of class  QE_Rect */
#ifndef TOLUA_DISABLE_tolua_set_QE_Rect_left
static int tolua_set_QE_Rect_left(lua_State* tolua_S)
{
  QE_Rect* self = (QE_Rect*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'left'",NULL);
  // An assignment reports with the "#v" form, which describes the value and gives no argument
  // number, since the script wrote rect.left = something and passed no arguments.
  if (!tolua_isnumber(tolua_S,2,0,&tolua_err))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  int value = 0;
  // The label uses a dot for a member, where the method bindings use a colon, so a report
  // beginning "QE_Rect.left - " points to an assignment. The binding compares the edge with
  // nothing else; a left greater than right is stored as it is.
  if (!IntArgument(tolua_S,2,0,"QE_Rect.left",&value)) return 0;
  self->left = value
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* get function: top of class  QE_Rect */
#ifndef TOLUA_DISABLE_tolua_get_QE_Rect_top
static int tolua_get_QE_Rect_top(lua_State* tolua_S)
{
  QE_Rect* self = (QE_Rect*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'top'",NULL);
#endif
  // The cast only widens the stored int to Lua's number type; no rounding or scaling takes place
  // on the way out.
  tolua_pushnumber(tolua_S,(lua_Number)self->top);
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: top of class  QE_Rect */
#ifndef TOLUA_DISABLE_tolua_set_QE_Rect_top
static int tolua_set_QE_Rect_top(lua_State* tolua_S)
{
  QE_Rect* self = (QE_Rect*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'top'",NULL);
  if (!tolua_isnumber(tolua_S,2,0,&tolua_err))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  int value = 0;
  // For rect.top = 1e10 the number lies above 2147483647, so the report is made and top keeps its
  // value. For rect.top = 10.99 the fraction is cut off and 10 is stored.
  if (!IntArgument(tolua_S,2,0,"QE_Rect.top",&value)) return 0;
  self->top = value
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* get function: right of class  QE_Rect */
#ifndef TOLUA_DISABLE_tolua_get_QE_Rect_right
static int tolua_get_QE_Rect_right(lua_State* tolua_S)
{
  QE_Rect* self = (QE_Rect*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'right'",NULL);
#endif
  // The number pushed is a copy, so a script that reads right into a variable and changes the
  // variable does not change the rectangle.
  tolua_pushnumber(tolua_S,(lua_Number)self->right);
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: right of class  QE_Rect */
#ifndef TOLUA_DISABLE_tolua_set_QE_Rect_right
static int tolua_set_QE_Rect_right(lua_State* tolua_S)
{
  QE_Rect* self = (QE_Rect*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'right'",NULL);
  if (!tolua_isnumber(tolua_S,2,0,&tolua_err))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  int value = 0;
  // Only this one edge is written. A script that moves a rectangle by assigning its edges in turn
  // passes through in-between states, and if one value is refused the edges assigned earlier keep
  // their new values.
  if (!IntArgument(tolua_S,2,0,"QE_Rect.right",&value)) return 0;
  self->right = value
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* get function: bottom of class  QE_Rect */
#ifndef TOLUA_DISABLE_tolua_get_QE_Rect_bottom
static int tolua_get_QE_Rect_bottom(lua_State* tolua_S)
{
  QE_Rect* self = (QE_Rect*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'bottom'",NULL);
#endif
  tolua_pushnumber(tolua_S,(lua_Number)self->bottom);
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: bottom of class  QE_Rect */
#ifndef TOLUA_DISABLE_tolua_set_QE_Rect_bottom
static int tolua_set_QE_Rect_bottom(lua_State* tolua_S)
{
  QE_Rect* self = (QE_Rect*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'bottom'",NULL);
  if (!tolua_isnumber(tolua_S,2,0,&tolua_err))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  int value = 0;
  // The lower limit is as strict as the upper one: -2147483648 is accepted and -2147483649 is
  // refused. The limits are compared before the fraction is cut, so 2147483647.5 is refused too.
  if (!IntArgument(tolua_S,2,0,"QE_Rect.bottom",&value)) return 0;
  self->bottom = value
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* method: Normalize of class  QE_Rect */
#ifndef TOLUA_DISABLE_tolua_QE_QE_Rect_Normalize00
static int tolua_QE_QE_Rect_Normalize00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"QE_Rect",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_Rect* self = (QE_Rect*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'Normalize'", NULL);
#endif
  {
   // Nothing is returned to the script, so whatever Normalize does has to show in the rectangle
   // itself. Writing r = r:Normalize() would leave r holding nil.
   self->Normalize();
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'Normalize'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: Contains of class  QE_Rect */
#ifndef TOLUA_DISABLE_tolua_QE_QE_Rect_Contains00
static int tolua_QE_QE_Rect_Contains00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 // Argument 2 must be a point object; r:Contains(3, 4) fails because a number is not a QE_Point.
 // Nil is refused on its own, as the type test would accept it and the reference below needs an
 // object.
 if (
     !tolua_isusertype(tolua_S,1,"QE_Rect",0,&tolua_err) ||
     (tolua_isvaluenil(tolua_S,2,&tolua_err) || !tolua_isusertype(tolua_S,2,"QE_Point",0,&tolua_err)) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_Rect* self = (QE_Rect*)  tolua_tousertype(tolua_S,1,0);
  QE_Point* p = ((QE_Point*)  tolua_tousertype(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'Contains'", NULL);
#endif
  {
   bool tolua_ret = (bool)  self->Contains(*p);
   // Pushed as a Lua boolean and not as a number. The difference matters because Lua treats the
   // number 0 as true, so a 0 for "no" would pass an if.
   tolua_pushboolean(tolua_S,(bool)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'Contains'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: new of class  QE_Vector2 */
#ifndef TOLUA_DISABLE_tolua_QE_QE_Vector2_new00
static int tolua_QE_QE_Vector2_new00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertable(tolua_S,1,"QE_Vector2",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  {
   // Each call makes a new heap object, since the handle must stay usable after this function has
   // returned; a local variable would be gone by then.
   QE_Vector2* tolua_ret = (QE_Vector2*)  Mtolua_new((QE_Vector2)());
    tolua_pushusertype(tolua_S,(void*)tolua_ret,"QE_Vector2");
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

/* method: new_local of class  QE_Vector2 */
#ifndef TOLUA_DISABLE_tolua_QE_QE_Vector2_new00_local
static int tolua_QE_QE_Vector2_new00_local(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertable(tolua_S,1,"QE_Vector2",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  {
   QE_Vector2* tolua_ret = (QE_Vector2*)  Mtolua_new((QE_Vector2)());
    tolua_pushusertype(tolua_S,(void*)tolua_ret,"QE_Vector2");
    // Without this line the binding would behave exactly as new: the script could use the vector,
    // but dropping it would free nothing.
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

/* method: delete of class  QE_Vector2 */
#ifndef TOLUA_DISABLE_tolua_QE_QE_Vector2_delete00
static int tolua_QE_QE_Vector2_delete00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 // Like the checks that fill it, this record is compiled only without TOLUA_RELEASE, and so is the
 // label that reads it; the three must stay under the same condition.
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"QE_Vector2",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_Vector2* self = (QE_Vector2*)  tolua_tousertype(tolua_S,1,0);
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

/* get function: x of class  QE_Vector2 */
#ifndef TOLUA_DISABLE_tolua_get_QE_Vector2_x
static int tolua_get_QE_Vector2_x(lua_State* tolua_S)
{
  QE_Vector2* self = (QE_Vector2*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'x'",NULL);
#endif
  // The member goes back to double, which shows the precision lost when it was stored: after v.x =
  // 0.1 the script reads about 0.10000000149, so a test like v.x == 0.1 is false.
  tolua_pushnumber(tolua_S,(lua_Number)self->x);
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: x of class  QE_Vector2 */
#ifndef TOLUA_DISABLE_tolua_set_QE_Vector2_x
static int tolua_set_QE_Vector2_x(lua_State* tolua_S)
{
  QE_Vector2* self = (QE_Vector2*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'x'",NULL);
  if (!tolua_isnumber(tolua_S,2,0,&tolua_err))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  // Narrowed to float with no range check, unlike the int members that go through IntArgument.
  // Whole numbers are exact up to 16777216; 16777217 is stored as 16777216. Not-a-number and
  // infinity are stored as they are.
  self->x = ((float)  tolua_tonumber(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* get function: y of class  QE_Vector2 */
#ifndef TOLUA_DISABLE_tolua_get_QE_Vector2_y
static int tolua_get_QE_Vector2_y(lua_State* tolua_S)
{
  QE_Vector2* self = (QE_Vector2*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'y'",NULL);
#endif
  tolua_pushnumber(tolua_S,(lua_Number)self->y);
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: y of class  QE_Vector2 */
#ifndef TOLUA_DISABLE_tolua_set_QE_Vector2_y
static int tolua_set_QE_Vector2_y(lua_State* tolua_S)
{
  QE_Vector2* self = (QE_Vector2*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'y'",NULL);
  if (!tolua_isnumber(tolua_S,2,0,&tolua_err))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  // The fallback 0 would count only if argument 2 were absent, which does not happen in an
  // assignment. A number given as a string, such as "0.5", is converted here by Lua.
  self->y = ((float)  tolua_tonumber(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* method: Set of class  QE_Vector2 */
#ifndef TOLUA_DISABLE_tolua_QE_QE_Vector2_Set00
static int tolua_QE_QE_Vector2_Set00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 // Exactly two numbers must follow self. With v:Set(1) argument 3 is missing and fails its number
 // test, because the 0 after the index marks the argument as required; with v:Set(1, 2, 3) the
 // last test fails.
 if (
     !tolua_isusertype(tolua_S,1,"QE_Vector2",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnumber(tolua_S,3,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,4,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_Vector2* self = (QE_Vector2*)  tolua_tousertype(tolua_S,1,0);
  // No early return is needed here, in contrast to QE_Point's Set: the conversion to float has no
  // refusal, so each number that passed the checks reaches the vector.
  float x = ((float)  tolua_tonumber(tolua_S,2,0));
  float y = ((float)  tolua_tonumber(tolua_S,3,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'Set'", NULL);
#endif
  {
   self->Set(x,y);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'Set'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: Set of class  QE_Vector2 */
#ifndef TOLUA_DISABLE_tolua_QE_QE_Vector2_Set01
static int tolua_QE_QE_Vector2_Set01(lua_State* tolua_S)
{
 tolua_Error tolua_err;
 // Tried first for every call of Set on this class. One vector after self is taken here; with
 // v:Set(1, 2) the type test on argument 2 fails and the two-number version gets its turn.
 if (
     !tolua_isusertype(tolua_S,1,"QE_Vector2",0,&tolua_err) ||
     (tolua_isvaluenil(tolua_S,2,&tolua_err) || !tolua_isusertype(tolua_S,2,"QE_Vector2",0,&tolua_err)) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
 {
  QE_Vector2* self = (QE_Vector2*)  tolua_tousertype(tolua_S,1,0);
  QE_Vector2* v = ((QE_Vector2*)  tolua_tousertype(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'Set'", NULL);
#endif
  {
   // The source vector is passed by reference, so no extra object is made for the collector.
   self->Set(*v);
  }
 }
 return 0;
tolua_lerror:
 // The result count of the other overload is returned as it is, so the caller cannot tell which
 // version ran. Both return no values.
 return tolua_QE_QE_Vector2_Set00(tolua_S);
}
#endif //#ifndef TOLUA_DISABLE

/* method: Dot of class  QE_Vector2 */
#ifndef TOLUA_DISABLE_tolua_QE_QE_Vector2_Dot00
static int tolua_QE_QE_Vector2_Dot00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 // The dot product needs two vectors of the same class: a QE_Vector3 as argument 2 is refused,
 // since no relation between the two types is registered in this module.
 if (
     !tolua_isusertype(tolua_S,1,"QE_Vector2",0,&tolua_err) ||
     (tolua_isvaluenil(tolua_S,2,&tolua_err) || !tolua_isusertype(tolua_S,2,"QE_Vector2",0,&tolua_err)) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_Vector2* self = (QE_Vector2*)  tolua_tousertype(tolua_S,1,0);
  QE_Vector2* v = ((QE_Vector2*)  tolua_tousertype(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'Dot'", NULL);
#endif
  {
   float tolua_ret = (float)  self->Dot(*v);
   // The float is widened to double for Lua. This adds no precision, so results should be compared
   // with a tolerance and not with ==.
   tolua_pushnumber(tolua_S,(lua_Number)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'Dot'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: Mag of class  QE_Vector2 */
#ifndef TOLUA_DISABLE_tolua_QE_QE_Vector2_Mag00
static int tolua_QE_QE_Vector2_Mag00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"QE_Vector2",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_Vector2* self = (QE_Vector2*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'Mag'", NULL);
#endif
  {
   // No arguments besides self are allowed, and the single number is returned by value, so the
   // vector's handle plays no further part.
   float tolua_ret = (float)  self->Mag();
   tolua_pushnumber(tolua_S,(lua_Number)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'Mag'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: SquaredMag of class  QE_Vector2 */
#ifndef TOLUA_DISABLE_tolua_QE_QE_Vector2_SquaredMag00
static int tolua_QE_QE_Vector2_SquaredMag00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"QE_Vector2",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_Vector2* self = (QE_Vector2*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'SquaredMag'", NULL);
#endif
  {
   // Kept as a call of its own beside Mag. For comparing two lengths the squares give the same
   // order, so a script can compare SquaredMag with a squared limit, for example 25 for a limit of
   // 5.
   float tolua_ret = (float)  self->SquaredMag();
   tolua_pushnumber(tolua_S,(lua_Number)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'SquaredMag'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: Norm of class  QE_Vector2 */
#ifndef TOLUA_DISABLE_tolua_QE_QE_Vector2_Norm00
static int tolua_QE_QE_Vector2_Norm00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"QE_Vector2",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_Vector2* self = (QE_Vector2*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'Norm'", NULL);
#endif
  {
   // The result is a local object that ends with this block. It cannot be handed to Lua directly,
   // because the handle would then point into a dead stack frame.
   QE_Vector2 tolua_ret = (QE_Vector2)  self->Norm();
   {
#ifdef __cplusplus
    // A heap copy outlives the call. Its address is what the handle stores and what the runtime
    // uses as the key for both the handle and the ownership entry.
    void* tolua_obj = Mtolua_new((QE_Vector2)(tolua_ret));
     tolua_pushusertype(tolua_S,tolua_obj,"QE_Vector2");
    // The script never asked for this object by new and would not think of deleting it, so the
    // collector must own it. Without the entry, each call would leave one vector behind.
    tolua_register_gc(tolua_S,lua_gettop(tolua_S));
#else
    // Used only if the file is compiled as C, where there is no copy constructor: the bytes are
    // copied instead, and the classes are then registered with NULL in place of a collector.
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
 tolua_error(tolua_S,"#ferror in function 'Norm'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: NormMe of class  QE_Vector2 */
#ifndef TOLUA_DISABLE_tolua_QE_QE_Vector2_NormMe00
static int tolua_QE_QE_Vector2_NormMe00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"QE_Vector2",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_Vector2* self = (QE_Vector2*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'NormMe'", NULL);
#endif
  {
   // The counterpart of Norm for use in place: it makes no new object and returns nothing, so
   // v:NormMe() stands alone as a statement, while Norm gives a separate vector and has to be
   // assigned.
   self->NormMe();
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'NormMe'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: GetOrthogonal of class  QE_Vector2 */
#ifndef TOLUA_DISABLE_tolua_QE_QE_Vector2_GetOrthogonal00
static int tolua_QE_QE_Vector2_GetOrthogonal00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"QE_Vector2",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_Vector2* self = (QE_Vector2*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'GetOrthogonal'", NULL);
#endif
  {
   // Returned by value, so the script gets a vector of its own; changing it afterwards does not
   // reach back into self.
   QE_Vector2 tolua_ret = (QE_Vector2)  self->GetOrthogonal();
   {
#ifdef __cplusplus
    void* tolua_obj = Mtolua_new((QE_Vector2)(tolua_ret));
     tolua_pushusertype(tolua_S,tolua_obj,"QE_Vector2");
    // The new object belongs to the collector from here on. If program code stores its address for
    // later, ReleaseCollectorOwnership has to be called, or the vector disappears along with the
    // script's handle.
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
 tolua_error(tolua_S,"#ferror in function 'GetOrthogonal'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: Rotate of class  QE_Vector2 */
#ifndef TOLUA_DISABLE_tolua_QE_QE_Vector2_Rotate00
static int tolua_QE_QE_Vector2_Rotate00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"QE_Vector2",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_Vector2* self = (QE_Vector2*)  tolua_tousertype(tolua_S,1,0);
  // Passed on without a change of unit or range; the binding neither converts between degrees and
  // radians nor wraps the angle.
  float angle = ((float)  tolua_tonumber(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'Rotate'", NULL);
#endif
  {
   // Acts on self and returns nothing. To keep the old vector, a script must copy it first, for
   // instance by making another one and calling its Set with this vector.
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

/* method: operator+ of class  QE_Vector2 */
#ifndef TOLUA_DISABLE_tolua_QE_QE_Vector2__add00
static int tolua_QE_QE_Vector2__add00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 // Lua passes an operator's left operand as argument 1 and the right one as argument 2. Both must
 // be vectors, so v + 1 is refused at the second test.
 if (
     !tolua_isusertype(tolua_S,1,"QE_Vector2",0,&tolua_err) ||
     (tolua_isvaluenil(tolua_S,2,&tolua_err) || !tolua_isusertype(tolua_S,2,"QE_Vector2",0,&tolua_err)) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_Vector2* self = (QE_Vector2*)  tolua_tousertype(tolua_S,1,0);
  QE_Vector2* v = ((QE_Vector2*)  tolua_tousertype(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'operator+'", NULL);
#endif
  {
   // The sum goes into a new object and neither operand is replaced, so after c = a + b the script
   // holds three separate vectors. Writing a = a + b leaves the old vector to the collector.
   QE_Vector2 tolua_ret = (QE_Vector2)  self->operator+(*v);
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
 // The name '.add' in the message is the key under which the function is registered, so a script
 // author sees that instead of a plus sign.
 tolua_error(tolua_S,"#ferror in function '.add'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: operator- of class  QE_Vector2 */
#ifndef TOLUA_DISABLE_tolua_QE_QE_Vector2__sub00
static int tolua_QE_QE_Vector2__sub00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"QE_Vector2",0,&tolua_err) ||
     (tolua_isvaluenil(tolua_S,2,&tolua_err) || !tolua_isusertype(tolua_S,2,"QE_Vector2",0,&tolua_err)) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_Vector2* self = (QE_Vector2*)  tolua_tousertype(tolua_S,1,0);
  QE_Vector2* v = ((QE_Vector2*)  tolua_tousertype(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'operator-'", NULL);
#endif
  {
   // The left operand is self, so the order in the script is kept: a - b calls operator- on a with
   // b as its argument. Swapping the stack indexes 1 and 2 would turn the difference around.
   QE_Vector2 tolua_ret = (QE_Vector2)  self->operator-(*v);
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
 tolua_error(tolua_S,"#ferror in function '.sub'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: operator* of class  QE_Vector2 */
#ifndef TOLUA_DISABLE_tolua_QE_QE_Vector2__mul00
static int tolua_QE_QE_Vector2__mul00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 // The vector has to stand on the left: v * 2 fits, but 2 * v would bring the number in as
 // argument 1, which the first test does not accept.
 if (
     !tolua_isusertype(tolua_S,1,"QE_Vector2",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_Vector2* self = (QE_Vector2*)  tolua_tousertype(tolua_S,1,0);
  // The factor is narrowed to float before the multiplication, so v * 0.1 works with about
  // 0.10000000149 and not with the double the script wrote.
  float k = ((float)  tolua_tonumber(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'operator*'", NULL);
#endif
  {
   QE_Vector2 tolua_ret = (QE_Vector2)  self->operator*(k);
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
 tolua_error(tolua_S,"#ferror in function '.mul'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: operator/ of class  QE_Vector2 */
#ifndef TOLUA_DISABLE_tolua_QE_QE_Vector2__div00
static int tolua_QE_QE_Vector2__div00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 // Only a number is accepted as the divisor; dividing one vector by another fails at the second
 // test.
 if (
     !tolua_isusertype(tolua_S,1,"QE_Vector2",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_Vector2* self = (QE_Vector2*)  tolua_tousertype(tolua_S,1,0);
  // The binding does not look at the value, so v / 0 hands a zero to operator/ as it stands.
  // Whatever has to hold for the divisor must be seen to by the script or by the operator.
  float k = ((float)  tolua_tonumber(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'operator/'", NULL);
#endif
  {
   QE_Vector2 tolua_ret = (QE_Vector2)  self->operator/(k);
   {
#ifdef __cplusplus
    void* tolua_obj = Mtolua_new((QE_Vector2)(tolua_ret));
     tolua_pushusertype(tolua_S,tolua_obj,"QE_Vector2");
    // Even in a chained expression like v * 2 / 3 the intermediate product becomes an object with
    // its own handle and owner entry, so long formulas in tight loops give the collector
    // noticeable work.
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
 tolua_error(tolua_S,"#ferror in function '.div'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: new of class  QE_Vector3 */
#ifndef TOLUA_DISABLE_tolua_QE_QE_Vector3_new00
static int tolua_QE_QE_Vector3_new00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertable(tolua_S,1,"QE_Vector3",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  {
   // The cast before Mtolua_new changes nothing, as new already yields this type; the class name
   // that counts at run time is the string in the push that follows.
   QE_Vector3* tolua_ret = (QE_Vector3*)  Mtolua_new((QE_Vector3)());
    tolua_pushusertype(tolua_S,(void*)tolua_ret,"QE_Vector3");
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

/* method: new_local of class  QE_Vector3 */
#ifndef TOLUA_DISABLE_tolua_QE_QE_Vector3_new00_local
static int tolua_QE_QE_Vector3_new00_local(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertable(tolua_S,1,"QE_Vector3",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  {
   QE_Vector3* tolua_ret = (QE_Vector3*)  Mtolua_new((QE_Vector3)());
    tolua_pushusertype(tolua_S,(void*)tolua_ret,"QE_Vector3");
    // Objects from new_local and from the operators are owned in the same way, so a script can
    // treat both alike and simply let them go.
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

/* method: delete of class  QE_Vector3 */
#ifndef TOLUA_DISABLE_tolua_QE_QE_Vector3_delete00
static int tolua_QE_QE_Vector3_delete00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"QE_Vector3",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_Vector3* self = (QE_Vector3*)  tolua_tousertype(tolua_S,1,0);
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

/* get function: x of class  QE_Vector3 */
#ifndef TOLUA_DISABLE_tolua_get_QE_Vector3_x
static int tolua_get_QE_Vector3_x(lua_State* tolua_S)
{
  QE_Vector3* self = (QE_Vector3*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  // The test is on the pointer inside the handle, not on the handle: a variable can hold a
  // perfectly good Lua value whose object the program has already destroyed.
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'x'",NULL);
#endif
  tolua_pushnumber(tolua_S,(lua_Number)self->x);
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: x of class  QE_Vector3 */
#ifndef TOLUA_DISABLE_tolua_set_QE_Vector3_x
static int tolua_set_QE_Vector3_x(lua_State* tolua_S)
{
  QE_Vector3* self = (QE_Vector3*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'x'",NULL);
  if (!tolua_isnumber(tolua_S,2,0,&tolua_err))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  // Writes straight into the C++ object. If the program uses the same vector, it sees the new
  // component at its next read, with no further call needed.
  self->x = ((float)  tolua_tonumber(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* get function: y of class  QE_Vector3 */
#ifndef TOLUA_DISABLE_tolua_get_QE_Vector3_y
static int tolua_get_QE_Vector3_y(lua_State* tolua_S)
{
  QE_Vector3* self = (QE_Vector3*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'y'",NULL);
#endif
  tolua_pushnumber(tolua_S,(lua_Number)self->y);
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: y of class  QE_Vector3 */
#ifndef TOLUA_DISABLE_tolua_set_QE_Vector3_y
static int tolua_set_QE_Vector3_y(lua_State* tolua_S)
{
  QE_Vector3* self = (QE_Vector3*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'y'",NULL);
  // Booleans are not numbers for this test, so v.y = true raises the error and does not store 1.
  if (!tolua_isnumber(tolua_S,2,0,&tolua_err))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  self->y = ((float)  tolua_tonumber(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* get function: z of class  QE_Vector3 */
#ifndef TOLUA_DISABLE_tolua_get_QE_Vector3_z
static int tolua_get_QE_Vector3_z(lua_State* tolua_S)
{
  QE_Vector3* self = (QE_Vector3*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'z'",NULL);
#endif
  tolua_pushnumber(tolua_S,(lua_Number)self->z);
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: z of class  QE_Vector3 */
#ifndef TOLUA_DISABLE_tolua_set_QE_Vector3_z
static int tolua_set_QE_Vector3_z(lua_State* tolua_S)
{
  QE_Vector3* self = (QE_Vector3*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'z'",NULL);
  if (!tolua_isnumber(tolua_S,2,0,&tolua_err))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  // Each component is assigned on its own; Set writes all of them in one call and avoids a
  // half-changed vector between statements.
  self->z = ((float)  tolua_tonumber(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* method: Set of class  QE_Vector3 */
#ifndef TOLUA_DISABLE_tolua_QE_QE_Vector3_Set00
static int tolua_QE_QE_Vector3_Set00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 // Three numbers are required after self and each is checked in turn, so the error names the first
 // argument that does not fit: v:Set(1, 2) fails on argument 4.
 if (
     !tolua_isusertype(tolua_S,1,"QE_Vector3",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnumber(tolua_S,3,0,&tolua_err) ||
     !tolua_isnumber(tolua_S,4,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,5,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_Vector3* self = (QE_Vector3*)  tolua_tousertype(tolua_S,1,0);
  float x = ((float)  tolua_tonumber(tolua_S,2,0));
  float y = ((float)  tolua_tonumber(tolua_S,3,0));
  float z = ((float)  tolua_tonumber(tolua_S,4,0));
#ifndef TOLUA_RELEASE
  // The arguments have already been read, but nothing has been written, so raising the error at
  // this point leaves no partial change.
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'Set'", NULL);
#endif
  {
   self->Set(x,y,z);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'Set'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: Set of class  QE_Vector3 */
#ifndef TOLUA_DISABLE_tolua_QE_QE_Vector3_Set01
static int tolua_QE_QE_Vector3_Set01(lua_State* tolua_S)
{
 tolua_Error tolua_err;
 // The type name in the second test decides the overload: a QE_Vector2 handle does not match, goes
 // on to the three-number version and is refused there with the message that a number was
 // expected.
 if (
     !tolua_isusertype(tolua_S,1,"QE_Vector3",0,&tolua_err) ||
     (tolua_isvaluenil(tolua_S,2,&tolua_err) || !tolua_isusertype(tolua_S,2,"QE_Vector3",0,&tolua_err)) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
 {
  QE_Vector3* self = (QE_Vector3*)  tolua_tousertype(tolua_S,1,0);
  QE_Vector3* v = ((QE_Vector3*)  tolua_tousertype(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'Set'", NULL);
#endif
  {
   self->Set(*v);
  }
 }
 return 0;
// The label stands outside the TOLUA_RELEASE condition because the jump to it is part of choosing
// the overload, not just of reporting errors.
tolua_lerror:
 return tolua_QE_QE_Vector3_Set00(tolua_S);
}
#endif //#ifndef TOLUA_DISABLE

/* method: Dot of class  QE_Vector3 */
#ifndef TOLUA_DISABLE_tolua_QE_QE_Vector3_Dot00
static int tolua_QE_QE_Vector3_Dot00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"QE_Vector3",0,&tolua_err) ||
     (tolua_isvaluenil(tolua_S,2,&tolua_err) || !tolua_isusertype(tolua_S,2,"QE_Vector3",0,&tolua_err)) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_Vector3* self = (QE_Vector3*)  tolua_tousertype(tolua_S,1,0);
  QE_Vector3* v = ((QE_Vector3*)  tolua_tousertype(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'Dot'", NULL);
#endif
  {
   // Both vectors are only read from Lua's side: no object is made, and a single number goes back
   // to the script.
   float tolua_ret = (float)  self->Dot(*v);
   tolua_pushnumber(tolua_S,(lua_Number)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'Dot'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: Cross of class  QE_Vector3 */
#ifndef TOLUA_DISABLE_tolua_QE_QE_Vector3_Cross00
static int tolua_QE_QE_Vector3_Cross00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"QE_Vector3",0,&tolua_err) ||
     (tolua_isvaluenil(tolua_S,2,&tolua_err) || !tolua_isusertype(tolua_S,2,"QE_Vector3",0,&tolua_err)) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_Vector3* self = (QE_Vector3*)  tolua_tousertype(tolua_S,1,0);
  QE_Vector3* v = ((QE_Vector3*)  tolua_tousertype(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'Cross'", NULL);
#endif
  {
   // A cross product changes sign when its operands are swapped, so the order matters: a:Cross(b)
   // makes a the self and b the argument.
   QE_Vector3 tolua_ret = (QE_Vector3)  self->Cross(*v);
   {
#ifdef __cplusplus
    // The copy is needed because tolua_ret ends with this block; the copy constructor carries the
    // components over to an object that Lua can hold on to.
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
 tolua_error(tolua_S,"#ferror in function 'Cross'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: Mag of class  QE_Vector3 */
#ifndef TOLUA_DISABLE_tolua_QE_QE_Vector3_Mag00
static int tolua_QE_QE_Vector3_Mag00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"QE_Vector3",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_Vector3* self = (QE_Vector3*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'Mag'", NULL);
#endif
  {
   // The value is computed anew on every call, as the binding stores nothing; a script that needs
   // it several times for an unchanged vector can keep it in a local variable.
   float tolua_ret = (float)  self->Mag();
   tolua_pushnumber(tolua_S,(lua_Number)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'Mag'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: SquaredMag of class  QE_Vector3 */
#ifndef TOLUA_DISABLE_tolua_QE_QE_Vector3_SquaredMag00
static int tolua_QE_QE_Vector3_SquaredMag00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"QE_Vector3",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_Vector3* self = (QE_Vector3*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'SquaredMag'", NULL);
#endif
  {
   // Narrow float range applies to the square: a component of 1e20 would give 1e40, beyond the
   // largest float of about 3.4e38, although the length itself would still fit.
   float tolua_ret = (float)  self->SquaredMag();
   tolua_pushnumber(tolua_S,(lua_Number)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'SquaredMag'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: Norm of class  QE_Vector3 */
#ifndef TOLUA_DISABLE_tolua_QE_QE_Vector3_Norm00
static int tolua_QE_QE_Vector3_Norm00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"QE_Vector3",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_Vector3* self = (QE_Vector3*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'Norm'", NULL);
#endif
  {
   // Self stays available under its old handle, and the result gets another one, so n = v:Norm()
   // leaves two vectors for the script to work with.
   QE_Vector3 tolua_ret = (QE_Vector3)  self->Norm();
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
 tolua_error(tolua_S,"#ferror in function 'Norm'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: NormMe of class  QE_Vector3 */
#ifndef TOLUA_DISABLE_tolua_QE_QE_Vector3_NormMe00
static int tolua_QE_QE_Vector3_NormMe00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"QE_Vector3",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_Vector3* self = (QE_Vector3*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'NormMe'", NULL);
#endif
  {
   // Every script variable that refers to this object sees the change, because assigning a = b in
   // Lua copies the handle and not the vector.
   self->NormMe();
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'NormMe'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: GetOrthogonals of class  QE_Vector3 */
#ifndef TOLUA_DISABLE_tolua_QE_QE_Vector3_GetOrthogonals00
static int tolua_QE_QE_Vector3_GetOrthogonals00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 // The two extra arguments are objects the script must have made beforehand, for example with
 // QE.Vector3(). Both are refused if nil, as they are dereferenced below.
 if (
     !tolua_isusertype(tolua_S,1,"QE_Vector3",0,&tolua_err) ||
     (tolua_isvaluenil(tolua_S,2,&tolua_err) || !tolua_isusertype(tolua_S,2,"QE_Vector3",0,&tolua_err)) ||
     (tolua_isvaluenil(tolua_S,3,&tolua_err) || !tolua_isusertype(tolua_S,3,"QE_Vector3",0,&tolua_err)) ||
     !tolua_isnoobj(tolua_S,4,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_Vector3* self = (QE_Vector3*)  tolua_tousertype(tolua_S,1,0);
  QE_Vector3* u = ((QE_Vector3*)  tolua_tousertype(tolua_S,2,0));
  QE_Vector3* w = ((QE_Vector3*)  tolua_tousertype(tolua_S,3,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'GetOrthogonals'", NULL);
#endif
  {
   // The results come back through the two references, since the binding returns nothing. Passing
   // the same vector for both arguments makes u and w one object, so the script should give two
   // different ones.
   self->GetOrthogonals(*u,*w);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'GetOrthogonals'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: Rotate of class  QE_Vector3 */
#ifndef TOLUA_DISABLE_tolua_QE_QE_Vector3_Rotate00
static int tolua_QE_QE_Vector3_Rotate00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"QE_Vector3",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnumber(tolua_S,3,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,4,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_Vector3* self = (QE_Vector3*)  tolua_tousertype(tolua_S,1,0);
  int axis = 0;
  // The axis is an integer argument, so it goes through the range check and loses any fraction.
  // The binding does not test whether it is one of the axis constants that the module registers;
  // any int is passed on.
  if (!IntArgument(tolua_S,2,0,"QE_Vector3:Rotate",&axis)) return 0;
  // Unlike the axis, the angle cannot be refused at this point. A refused axis has already
  // returned above, so the vector is either rotated with both values or left alone.
  float angle = ((float)  tolua_tonumber(tolua_S,3,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'Rotate'", NULL);
#endif
  {
   self->Rotate(axis,angle);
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

/* method: operator+ of class  QE_Vector3 */
#ifndef TOLUA_DISABLE_tolua_QE_QE_Vector3__add00
static int tolua_QE_QE_Vector3__add00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 // Mixed sums of a QE_Vector2 and a QE_Vector3 are not accepted, whichever stands on the left,
 // because each class's operator insists on its own type for both operands.
 if (
     !tolua_isusertype(tolua_S,1,"QE_Vector3",0,&tolua_err) ||
     (tolua_isvaluenil(tolua_S,2,&tolua_err) || !tolua_isusertype(tolua_S,2,"QE_Vector3",0,&tolua_err)) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_Vector3* self = (QE_Vector3*)  tolua_tousertype(tolua_S,1,0);
  QE_Vector3* v = ((QE_Vector3*)  tolua_tousertype(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'operator+'", NULL);
#endif
  {
   // Calling operator+ by name is the same as writing *self + *v, but it limits the call to a
   // member function of the class.
   QE_Vector3 tolua_ret = (QE_Vector3)  self->operator+(*v);
   {
#ifdef __cplusplus
    void* tolua_obj = Mtolua_new((QE_Vector3)(tolua_ret));
     tolua_pushusertype(tolua_S,tolua_obj,"QE_Vector3");
    // Registration comes last, when the handle is on the stack; the same handle is then returned
    // as the one result.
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
 tolua_error(tolua_S,"#ferror in function '.add'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: operator- of class  QE_Vector3 */
#ifndef TOLUA_DISABLE_tolua_QE_QE_Vector3__sub00
static int tolua_QE_QE_Vector3__sub00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"QE_Vector3",0,&tolua_err) ||
     (tolua_isvaluenil(tolua_S,2,&tolua_err) || !tolua_isusertype(tolua_S,2,"QE_Vector3",0,&tolua_err)) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_Vector3* self = (QE_Vector3*)  tolua_tousertype(tolua_S,1,0);
  QE_Vector3* v = ((QE_Vector3*)  tolua_tousertype(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'operator-'", NULL);
#endif
  {
   // For a direction from p to q the script writes q - p, since the right operand is taken away
   // from the left one.
   QE_Vector3 tolua_ret = (QE_Vector3)  self->operator-(*v);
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
 tolua_error(tolua_S,"#ferror in function '.sub'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: operator* of class  QE_Vector3 */
#ifndef TOLUA_DISABLE_tolua_QE_QE_Vector3__mul00
static int tolua_QE_QE_Vector3__mul00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 // The number test also accepts a numeric string, so v * "2" works like v * 2. A vector as the
 // right operand is refused: Dot and Cross are the products of two vectors here.
 if (
     !tolua_isusertype(tolua_S,1,"QE_Vector3",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_Vector3* self = (QE_Vector3*)  tolua_tousertype(tolua_S,1,0);
  float k = ((float)  tolua_tonumber(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'operator*'", NULL);
#endif
  {
   QE_Vector3 tolua_ret = (QE_Vector3)  self->operator*(k);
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
 tolua_error(tolua_S,"#ferror in function '.mul'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: operator/ of class  QE_Vector3 */
#ifndef TOLUA_DISABLE_tolua_QE_QE_Vector3__div00
static int tolua_QE_QE_Vector3__div00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"QE_Vector3",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_Vector3* self = (QE_Vector3*)  tolua_tousertype(tolua_S,1,0);
  // A very small double can become zero on its way to float: 1e-50 lies below the smallest float,
  // so the operator would receive 0 even though the script wrote a divisor that is not zero.
  float k = ((float)  tolua_tonumber(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'operator/'", NULL);
#endif
  {
   // The quotient is a separate object, and self keeps its components. For a lasting change the
   // script has to assign the result.
   QE_Vector3 tolua_ret = (QE_Vector3)  self->operator/(k);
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
 tolua_error(tolua_S,"#ferror in function '.div'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: new of class  QE_Matrix */
#ifndef TOLUA_DISABLE_tolua_QE_QE_Matrix_new00
static int tolua_QE_QE_Matrix_new00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertable(tolua_S,1,"QE_Matrix",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  {
   // No initial contents can be passed. A script that depends on a known starting matrix can call
   // Identity first, or Set with another matrix.
   QE_Matrix* tolua_ret = (QE_Matrix*)  Mtolua_new((QE_Matrix)());
    tolua_pushusertype(tolua_S,(void*)tolua_ret,"QE_Matrix");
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

/* method: new_local of class  QE_Matrix */
#ifndef TOLUA_DISABLE_tolua_QE_QE_Matrix_new00_local
static int tolua_QE_QE_Matrix_new00_local(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertable(tolua_S,1,"QE_Matrix",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  {
   QE_Matrix* tolua_ret = (QE_Matrix*)  Mtolua_new((QE_Matrix)());
    tolua_pushusertype(tolua_S,(void*)tolua_ret,"QE_Matrix");
    // The matrix now lives as long as some script handle does. If a program object keeps a pointer
    // to it, ownership must be released first, or that pointer outlives the matrix.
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

/* method: delete of class  QE_Matrix */
#ifndef TOLUA_DISABLE_tolua_QE_QE_Matrix_delete00
static int tolua_QE_QE_Matrix_delete00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"QE_Matrix",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_Matrix* self = (QE_Matrix*)  tolua_tousertype(tolua_S,1,0);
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

/* method: Set of class  QE_Matrix */
#ifndef TOLUA_DISABLE_tolua_QE_QE_Matrix_Set00
static int tolua_QE_QE_Matrix_Set00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 // There is only one version of Set for matrices, so its checks just report errors and can be left
 // out with TOLUA_RELEASE, unlike the overload checks of the vector classes.
 if (
     !tolua_isusertype(tolua_S,1,"QE_Matrix",0,&tolua_err) ||
     (tolua_isvaluenil(tolua_S,2,&tolua_err) || !tolua_isusertype(tolua_S,2,"QE_Matrix",0,&tolua_err)) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_Matrix* self = (QE_Matrix*)  tolua_tousertype(tolua_S,1,0);
  QE_Matrix* m = ((QE_Matrix*)  tolua_tousertype(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'Set'", NULL);
#endif
  {
   self->Set(*m);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'Set'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: Multiply of class  QE_Matrix */
#ifndef TOLUA_DISABLE_tolua_QE_QE_Matrix_Multiply00
static int tolua_QE_QE_Matrix_Multiply00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"QE_Matrix",0,&tolua_err) ||
     (tolua_isvaluenil(tolua_S,2,&tolua_err) || !tolua_isusertype(tolua_S,2,"QE_Matrix",0,&tolua_err)) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_Matrix* self = (QE_Matrix*)  tolua_tousertype(tolua_S,1,0);
  QE_Matrix* m = ((QE_Matrix*)  tolua_tousertype(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'Multiply'", NULL);
#endif
  {
   // The product is not returned as a new object, so a script cannot write c = a:Multiply(b). To
   // keep the first matrix, copy it with Set and multiply the copy.
   self->Multiply(*m);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'Multiply'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: Transform of class  QE_Matrix */
#ifndef TOLUA_DISABLE_tolua_QE_QE_Matrix_Transform00
static int tolua_QE_QE_Matrix_Transform00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 // Reached from the three-component version when its type test fails. If argument 2 is no
 // QE_Vector2 either, the error raised here names QE_Vector2 as the expected type.
 if (
     !tolua_isusertype(tolua_S,1,"QE_Matrix",0,&tolua_err) ||
     (tolua_isvaluenil(tolua_S,2,&tolua_err) || !tolua_isusertype(tolua_S,2,"QE_Vector2",0,&tolua_err)) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_Matrix* self = (QE_Matrix*)  tolua_tousertype(tolua_S,1,0);
  QE_Vector2* v = ((QE_Vector2*)  tolua_tousertype(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'Transform'", NULL);
#endif
  {
   // No value goes back to Lua, so a result can reach the script only through the vector passed
   // in, which is handed over by reference and not as a copy.
   self->Transform(*v);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'Transform'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: TransformHomo of class  QE_Matrix */
#ifndef TOLUA_DISABLE_tolua_QE_QE_Matrix_Transform01
static int tolua_QE_QE_Matrix_Transform01(lua_State* tolua_S)
{
 tolua_Error tolua_err;
 // Registered last under the name Transform and therefore tried first. The vector's class alone
 // makes the choice: m:Transform(v) stays here for a QE_Vector3 and falls through to the other
 // version for a QE_Vector2.
 if (
     !tolua_isusertype(tolua_S,1,"QE_Matrix",0,&tolua_err) ||
     (tolua_isvaluenil(tolua_S,2,&tolua_err) || !tolua_isusertype(tolua_S,2,"QE_Vector3",0,&tolua_err)) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
 {
  QE_Matrix* self = (QE_Matrix*)  tolua_tousertype(tolua_S,1,0);
  QE_Vector3* v = ((QE_Vector3*)  tolua_tousertype(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  // The script wrote Transform, but this message says 'TransformHomo', after the C++ method bound
  // here. The mismatch is worth knowing when searching scripts for the source of the error.
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'TransformHomo'", NULL);
#endif
  {
   // The two overloads of Transform do not lead to the same C++ method: the three-component one
   // calls TransformHomo. Changing Transform in the matrix class therefore does not change what
   // scripts get for a QE_Vector3.
   self->TransformHomo(*v);
  }
 }
 return 0;
tolua_lerror:
 // The arguments are checked from scratch there, so this function need not say which of its tests
 // failed.
 return tolua_QE_QE_Matrix_Transform00(tolua_S);
}
#endif //#ifndef TOLUA_DISABLE

/* method: Invert of class  QE_Matrix */
#ifndef TOLUA_DISABLE_tolua_QE_QE_Matrix_Invert00
static int tolua_QE_QE_Matrix_Invert00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"QE_Matrix",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_Matrix* self = (QE_Matrix*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'Invert'", NULL);
#endif
  {
   // No success flag is returned, so a script cannot learn from this call whether the matrix could
   // be inverted; a singular matrix has no inverse.
   self->Invert();
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'Invert'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: Identity of class  QE_Matrix */
#ifndef TOLUA_DISABLE_tolua_QE_QE_Matrix_Identity00
static int tolua_QE_QE_Matrix_Identity00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"QE_Matrix",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_Matrix* self = (QE_Matrix*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'Identity'", NULL);
#endif
  {
   // Works on the existing object, so a script can use one matrix again and again instead of
   // making a new one for each calculation.
   self->Identity();
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'Identity'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: Translate of class  QE_Matrix */
#ifndef TOLUA_DISABLE_tolua_QE_QE_Matrix_Translate00
static int tolua_QE_QE_Matrix_Translate00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 // All three offsets are required, also for work in the plane: m:Translate(10, 20) fails because
 // argument 4 is missing, and m:Translate(10, 20, 0) is accepted.
 if (
     !tolua_isusertype(tolua_S,1,"QE_Matrix",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnumber(tolua_S,3,0,&tolua_err) ||
     !tolua_isnumber(tolua_S,4,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,5,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_Matrix* self = (QE_Matrix*)  tolua_tousertype(tolua_S,1,0);
  float x = ((float)  tolua_tonumber(tolua_S,2,0));
  float y = ((float)  tolua_tonumber(tolua_S,3,0));
  float z = ((float)  tolua_tonumber(tolua_S,4,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'Translate'", NULL);
#endif
  {
   self->Translate(x,y,z);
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

/* method: Scale of class  QE_Matrix */
#ifndef TOLUA_DISABLE_tolua_QE_QE_Matrix_Scale00
static int tolua_QE_QE_Matrix_Scale00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"QE_Matrix",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnumber(tolua_S,3,0,&tolua_err) ||
     !tolua_isnumber(tolua_S,4,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,5,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_Matrix* self = (QE_Matrix*)  tolua_tousertype(tolua_S,1,0);
  float x = ((float)  tolua_tonumber(tolua_S,2,0));
  float y = ((float)  tolua_tonumber(tolua_S,3,0));
  float z = ((float)  tolua_tonumber(tolua_S,4,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'Scale'", NULL);
#endif
  {
   // The factors are passed in the order they were written. A script that wants to leave one
   // direction unscaled has to give 1 for it; omitting the argument is an error, and 0 would
   // flatten that direction.
   self->Scale(x,y,z);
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

/* method: Rotate of class  QE_Matrix */
#ifndef TOLUA_DISABLE_tolua_QE_QE_Matrix_Rotate00
static int tolua_QE_QE_Matrix_Rotate00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"QE_Matrix",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnumber(tolua_S,3,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,4,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_Matrix* self = (QE_Matrix*)  tolua_tousertype(tolua_S,1,0);
  int axis = 0;
  // The label "QE_Matrix:Rotate" tells this report apart from that of QE_Vector3's Rotate, which
  // takes the same arguments. A fraction is dropped, so 1.9 selects the same axis as 1.
  if (!IntArgument(tolua_S,2,0,"QE_Matrix:Rotate",&axis)) return 0;
  float angle = ((float)  tolua_tonumber(tolua_S,3,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'Rotate'", NULL);
#endif
  {
   self->Rotate(axis,angle);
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

/* method: Perspective of class  QE_Matrix */
#ifndef TOLUA_DISABLE_tolua_QE_QE_Matrix_Perspective00
static int tolua_QE_QE_Matrix_Perspective00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 // Five values count with self, and all are required. The error gives positions on the Lua stack,
 // where self is number 1, so a wrong aspect is reported as argument 5 although it is the fourth
 // value in the script's call.
 if (
     !tolua_isusertype(tolua_S,1,"QE_Matrix",0,&tolua_err) ||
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
  QE_Matrix* self = (QE_Matrix*)  tolua_tousertype(tolua_S,1,0);
  float fov = ((float)  tolua_tonumber(tolua_S,2,0));
  float near = ((float)  tolua_tonumber(tolua_S,3,0));
  float far = ((float)  tolua_tonumber(tolua_S,4,0));
  float aspect = ((float)  tolua_tonumber(tolua_S,5,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'Perspective'", NULL);
#endif
  {
   // The order is field of view, near, far, aspect. All four are floats, so neither Lua nor the
   // compiler would notice two of them being swapped.
   self->Perspective(fov,near,far,aspect);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'Perspective'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: new of class  QE_ColorVector */
#ifndef TOLUA_DISABLE_tolua_QE_QE_ColorVector_new00
static int tolua_QE_QE_ColorVector_new00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertable(tolua_S,1,"QE_ColorVector",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  {
   // The script gets the state that the C++ default construction leaves. Values are then given
   // through Set, which has four forms, or member by member.
   QE_ColorVector* tolua_ret = (QE_ColorVector*)  Mtolua_new((QE_ColorVector)());
    tolua_pushusertype(tolua_S,(void*)tolua_ret,"QE_ColorVector");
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

/* method: new_local of class  QE_ColorVector */
#ifndef TOLUA_DISABLE_tolua_QE_QE_ColorVector_new00_local
static int tolua_QE_QE_ColorVector_new00_local(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertable(tolua_S,1,"QE_ColorVector",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  {
   QE_ColorVector* tolua_ret = (QE_ColorVector*)  Mtolua_new((QE_ColorVector)());
    tolua_pushusertype(tolua_S,(void*)tolua_ret,"QE_ColorVector");
    // With c = QE.ColorVector() this line decides that the script need not delete anything; the
    // same object made through new would have to be deleted by hand.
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

/* method: delete of class  QE_ColorVector */
#ifndef TOLUA_DISABLE_tolua_QE_QE_ColorVector_delete00
static int tolua_QE_QE_ColorVector_delete00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"QE_ColorVector",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_ColorVector* self = (QE_ColorVector*)  tolua_tousertype(tolua_S,1,0);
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

/* get function: r of class  QE_ColorVector */
#ifndef TOLUA_DISABLE_tolua_get_QE_ColorVector_r
static int tolua_get_QE_ColorVector_r(lua_State* tolua_S)
{
  QE_ColorVector* self = (QE_ColorVector*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'r'",NULL);
#endif
  // A float such as 0.5 or 0.25 has an exact binary form and reads back as written; 0.7 comes back
  // as about 0.69999998808.
  tolua_pushnumber(tolua_S,(lua_Number)self->r);
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: r of class  QE_ColorVector */
#ifndef TOLUA_DISABLE_tolua_set_QE_ColorVector_r
static int tolua_set_QE_ColorVector_r(lua_State* tolua_S)
{
  QE_ColorVector* self = (QE_ColorVector*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'r'",NULL);
  if (!tolua_isnumber(tolua_S,2,0,&tolua_err))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  // Stored without clamping: values below 0 or above 1 go into the member as they are, so sums and
  // differences made in a script keep their full range.
  self->r = ((float)  tolua_tonumber(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* get function: g of class  QE_ColorVector */
#ifndef TOLUA_DISABLE_tolua_get_QE_ColorVector_g
static int tolua_get_QE_ColorVector_g(lua_State* tolua_S)
{
  QE_ColorVector* self = (QE_ColorVector*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'g'",NULL);
#endif
  tolua_pushnumber(tolua_S,(lua_Number)self->g);
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: g of class  QE_ColorVector */
#ifndef TOLUA_DISABLE_tolua_set_QE_ColorVector_g
static int tolua_set_QE_ColorVector_g(lua_State* tolua_S)
{
  QE_ColorVector* self = (QE_ColorVector*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'g'",NULL);
  if (!tolua_isnumber(tolua_S,2,0,&tolua_err))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  // Only this member changes; nothing here calls Normalize or any other method of the class
  // afterwards.
  self->g = ((float)  tolua_tonumber(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* get function: b of class  QE_ColorVector */
#ifndef TOLUA_DISABLE_tolua_get_QE_ColorVector_b
static int tolua_get_QE_ColorVector_b(lua_State* tolua_S)
{
  QE_ColorVector* self = (QE_ColorVector*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'b'",NULL);
#endif
  tolua_pushnumber(tolua_S,(lua_Number)self->b);
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: b of class  QE_ColorVector */
#ifndef TOLUA_DISABLE_tolua_set_QE_ColorVector_b
static int tolua_set_QE_ColorVector_b(lua_State* tolua_S)
{
  QE_ColorVector* self = (QE_ColorVector*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'b'",NULL);
  if (!tolua_isnumber(tolua_S,2,0,&tolua_err))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  // The conversion makes no difference between a number and a numeric string, and the member holds
  // a plain float in either case.
  self->b = ((float)  tolua_tonumber(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* get function: a of class  QE_ColorVector */
#ifndef TOLUA_DISABLE_tolua_get_QE_ColorVector_a
static int tolua_get_QE_ColorVector_a(lua_State* tolua_S)
{
  QE_ColorVector* self = (QE_ColorVector*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'a'",NULL);
#endif
  tolua_pushnumber(tolua_S,(lua_Number)self->a);
 return 1;
}
#endif //#ifndef TOLUA_DISABLE

/* set function: a of class  QE_ColorVector */
#ifndef TOLUA_DISABLE_tolua_set_QE_ColorVector_a
static int tolua_set_QE_ColorVector_a(lua_State* tolua_S)
{
  QE_ColorVector* self = (QE_ColorVector*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  tolua_Error tolua_err;
  if (!self) tolua_error(tolua_S,"invalid 'self' in accessing variable 'a'",NULL);
  if (!tolua_isnumber(tolua_S,2,0,&tolua_err))
   tolua_error(tolua_S,"#vinvalid type in variable assignment.",&tolua_err);
#endif
  // This member can be set on its own here, or together with the others through the four-number
  // form of Set.
  self->a = ((float)  tolua_tonumber(tolua_S,2,0))
;
 return 0;
}
#endif //#ifndef TOLUA_DISABLE

/* method: Set of class  QE_ColorVector */
#ifndef TOLUA_DISABLE_tolua_QE_QE_ColorVector_Set00
static int tolua_QE_QE_ColorVector_Set00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 // The end of the chain of four overloads: Set03, Set02 and Set01 have all declined by the time
 // this runs. Its checks produce the message, so a bad call to Set is always explained in terms of
 // three numbers.
 if (
     !tolua_isusertype(tolua_S,1,"QE_ColorVector",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnumber(tolua_S,3,0,&tolua_err) ||
     !tolua_isnumber(tolua_S,4,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,5,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_ColorVector* self = (QE_ColorVector*)  tolua_tousertype(tolua_S,1,0);
  float r = ((float)  tolua_tonumber(tolua_S,2,0));
  float g = ((float)  tolua_tonumber(tolua_S,3,0));
  float b = ((float)  tolua_tonumber(tolua_S,4,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'Set'", NULL);
#endif
  {
   // This calls the three-argument Set of the class, so what happens to the fourth component is
   // decided there and not by the binding.
   self->Set(r,g,b);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'Set'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: Set of class  QE_ColorVector */
#ifndef TOLUA_DISABLE_tolua_QE_QE_ColorVector_Set01
static int tolua_QE_QE_ColorVector_Set01(lua_State* tolua_S)
{
 tolua_Error tolua_err;
 // Tells four numbers from three by position 5. With c:Set(1, 0, 0) that argument is absent, its
 // number test fails and the three-number version runs; with c:Set(1, 0, 0, 0.5) all tests pass
 // here.
 if (
     !tolua_isusertype(tolua_S,1,"QE_ColorVector",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnumber(tolua_S,3,0,&tolua_err) ||
     !tolua_isnumber(tolua_S,4,0,&tolua_err) ||
     !tolua_isnumber(tolua_S,5,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,6,&tolua_err)
 )
  goto tolua_lerror;
 else
 {
  QE_ColorVector* self = (QE_ColorVector*)  tolua_tousertype(tolua_S,1,0);
  float r = ((float)  tolua_tonumber(tolua_S,2,0));
  float g = ((float)  tolua_tonumber(tolua_S,3,0));
  float b = ((float)  tolua_tonumber(tolua_S,4,0));
  float a = ((float)  tolua_tonumber(tolua_S,5,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'Set'", NULL);
#endif
  {
   self->Set(r,g,b,a);
  }
 }
 return 0;
tolua_lerror:
 // Each overload knows only the one registered before it. A new form of Set has to be added at the
 // head of this chain and registered last, or it will not be reached.
 return tolua_QE_QE_ColorVector_Set00(tolua_S);
}
#endif //#ifndef TOLUA_DISABLE

/* method: Set of class  QE_ColorVector */
#ifndef TOLUA_DISABLE_tolua_QE_QE_ColorVector_Set02
static int tolua_QE_QE_ColorVector_Set02(lua_State* tolua_S)
{
 tolua_Error tolua_err;
 // Accepts an rgb_color, for instance one that came from AsColorStruct. A QE_ColorVector does not
 // get this far, because Set03 has already taken it.
 if (
     !tolua_isusertype(tolua_S,1,"QE_ColorVector",0,&tolua_err) ||
     (tolua_isvaluenil(tolua_S,2,&tolua_err) || !tolua_isusertype(tolua_S,2,"rgb_color",0,&tolua_err)) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
 {
  QE_ColorVector* self = (QE_ColorVector*)  tolua_tousertype(tolua_S,1,0);
  // The color is copied into a local variable, whereas the other object arguments in this module
  // are passed as references. Nil has to be refused above, since the copy reads through the
  // pointer at once.
  rgb_color col = *((rgb_color*)  tolua_tousertype(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'Set'", NULL);
#endif
  {
   self->Set(col);
  }
 }
 return 0;
tolua_lerror:
 return tolua_QE_QE_ColorVector_Set01(tolua_S);
}
#endif //#ifndef TOLUA_DISABLE

/* method: Set of class  QE_ColorVector */
#ifndef TOLUA_DISABLE_tolua_QE_QE_ColorVector_Set03
static int tolua_QE_QE_ColorVector_Set03(lua_State* tolua_S)
{
 tolua_Error tolua_err;
 // The first overload to run for any call of Set. For c:Set(1, 0, 0) argument 2 is a number, so
 // this test and the rgb_color one both fail, then the four-number test fails, and the
 // three-number version does the work.
 if (
     !tolua_isusertype(tolua_S,1,"QE_ColorVector",0,&tolua_err) ||
     (tolua_isvaluenil(tolua_S,2,&tolua_err) || !tolua_isusertype(tolua_S,2,"QE_ColorVector",0,&tolua_err)) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
 {
  QE_ColorVector* self = (QE_ColorVector*)  tolua_tousertype(tolua_S,1,0);
  QE_ColorVector* col = ((QE_ColorVector*)  tolua_tousertype(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'Set'", NULL);
#endif
  {
   // Copies from one existing object to another. After a:Set(b) the two stay independent, whereas
   // a = b in Lua would make both names refer to one object.
   self->Set(*col);
  }
 }
 return 0;
tolua_lerror:
 return tolua_QE_QE_ColorVector_Set02(tolua_S);
}
#endif //#ifndef TOLUA_DISABLE

/* method: Mag of class  QE_ColorVector */
#ifndef TOLUA_DISABLE_tolua_QE_QE_ColorVector_Mag00
static int tolua_QE_QE_ColorVector_Mag00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"QE_ColorVector",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_ColorVector* self = (QE_ColorVector*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'Mag'", NULL);
#endif
  {
   // A read-only query from the script's side: one number comes back and no object is made for the
   // collector.
   float tolua_ret = (float)  self->Mag();
   tolua_pushnumber(tolua_S,(lua_Number)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'Mag'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: SquaredMag of class  QE_ColorVector */
#ifndef TOLUA_DISABLE_tolua_QE_QE_ColorVector_SquaredMag00
static int tolua_QE_QE_ColorVector_SquaredMag00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"QE_ColorVector",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_ColorVector* self = (QE_ColorVector*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'SquaredMag'", NULL);
#endif
  {
   // The float result is widened for Lua, so a comparison with a decimal constant should allow for
   // float precision, just as with the members.
   float tolua_ret = (float)  self->SquaredMag();
   tolua_pushnumber(tolua_S,(lua_Number)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'SquaredMag'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: Normalize of class  QE_ColorVector */
#ifndef TOLUA_DISABLE_tolua_QE_QE_ColorVector_Normalize00
static int tolua_QE_QE_ColorVector_Normalize00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"QE_ColorVector",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_ColorVector* self = (QE_ColorVector*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'Normalize'", NULL);
#endif
  {
   // No result is returned, so a script that also needs the values from before has to copy them
   // with Set first.
   self->Normalize();
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'Normalize'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: Invert of class  QE_ColorVector */
#ifndef TOLUA_DISABLE_tolua_QE_QE_ColorVector_Invert00
static int tolua_QE_QE_ColorVector_Invert00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"QE_ColorVector",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_ColorVector* self = (QE_ColorVector*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'Invert'", NULL);
#endif
  {
   // Changes the object that the handle points to, and returns nothing. Other variables holding
   // the same handle see the change as well.
   self->Invert();
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'Invert'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: IsBlack of class  QE_ColorVector */
#ifndef TOLUA_DISABLE_tolua_QE_QE_ColorVector_IsBlack00
static int tolua_QE_QE_ColorVector_IsBlack00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"QE_ColorVector",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_ColorVector* self = (QE_ColorVector*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'IsBlack'", NULL);
#endif
  {
   // The decision, including any tolerance, lies in the class; the binding only passes the answer
   // on as a Lua boolean.
   bool tolua_ret = (bool)  self->IsBlack();
   tolua_pushboolean(tolua_S,(bool)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'IsBlack'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: IsWhite of class  QE_ColorVector */
#ifndef TOLUA_DISABLE_tolua_QE_QE_ColorVector_IsWhite00
static int tolua_QE_QE_ColorVector_IsWhite00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"QE_ColorVector",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_ColorVector* self = (QE_ColorVector*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'IsWhite'", NULL);
#endif
  {
   // Asking this does not replace asking IsBlack: a color can be neither, so a false answer from
   // one says nothing about the other.
   bool tolua_ret = (bool)  self->IsWhite();
   tolua_pushboolean(tolua_S,(bool)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'IsWhite'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: IsOpaque of class  QE_ColorVector */
#ifndef TOLUA_DISABLE_tolua_QE_QE_ColorVector_IsOpaque00
static int tolua_QE_QE_ColorVector_IsOpaque00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"QE_ColorVector",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_ColorVector* self = (QE_ColorVector*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'IsOpaque'", NULL);
#endif
  {
   // The cast to bool settles the type before the push, so the script receives true or false
   // whatever integer-like type the method might return.
   bool tolua_ret = (bool)  self->IsOpaque();
   tolua_pushboolean(tolua_S,(bool)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'IsOpaque'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: IsTransparent of class  QE_ColorVector */
#ifndef TOLUA_DISABLE_tolua_QE_QE_ColorVector_IsTransparent00
static int tolua_QE_QE_ColorVector_IsTransparent00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"QE_ColorVector",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_ColorVector* self = (QE_ColorVector*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'IsTransparent'", NULL);
#endif
  {
   // Offered beside IsOpaque as a separate question, so a script should call the one it means and
   // not negate the other: a partly transparent color may fit neither.
   bool tolua_ret = (bool)  self->IsTransparent();
   tolua_pushboolean(tolua_S,(bool)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'IsTransparent'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: AsColorStruct of class  QE_ColorVector */
#ifndef TOLUA_DISABLE_tolua_QE_QE_ColorVector_AsColorStruct00
static int tolua_QE_QE_ColorVector_AsColorStruct00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"QE_ColorVector",0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,2,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_ColorVector* self = (QE_ColorVector*)  tolua_tousertype(tolua_S,1,0);
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'AsColorStruct'", NULL);
#endif
  {
   // The bridge to the other color type: the result can be given to functions that take an
   // rgb_color, and back to Set, which has a form for it.
   rgb_color tolua_ret = (rgb_color)  self->AsColorStruct();
   {
#ifdef __cplusplus
    void* tolua_obj = Mtolua_new((rgb_color)(tolua_ret));
     tolua_pushusertype(tolua_S,tolua_obj,"rgb_color");
    // Collection goes by the type of the handle, so this object is freed by the collector of
    // rgb_color and not by that of QE_ColorVector, although a method of the latter produced it.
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
 tolua_error(tolua_S,"#ferror in function 'AsColorStruct'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: operator+ of class  QE_ColorVector */
#ifndef TOLUA_DISABLE_tolua_QE_QE_ColorVector__add00
static int tolua_QE_QE_ColorVector__add00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 // Both operands must be color vectors. An rgb_color is not converted on the way; a script first
 // puts it into a QE_ColorVector with Set.
 if (
     !tolua_isusertype(tolua_S,1,"QE_ColorVector",0,&tolua_err) ||
     (tolua_isvaluenil(tolua_S,2,&tolua_err) || !tolua_isusertype(tolua_S,2,"QE_ColorVector",0,&tolua_err)) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_ColorVector* self = (QE_ColorVector*)  tolua_tousertype(tolua_S,1,0);
  QE_ColorVector* col = ((QE_ColorVector*)  tolua_tousertype(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'operator+'", NULL);
#endif
  {
   QE_ColorVector tolua_ret = (QE_ColorVector)  self->operator+(*col);
   {
#ifdef __cplusplus
    // Operators must not hand back one of their operands, since the result becomes the collector's
    // property; a fresh copy keeps that ownership apart from whoever owns the operands.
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
 tolua_error(tolua_S,"#ferror in function '.add'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: operator- of class  QE_ColorVector */
#ifndef TOLUA_DISABLE_tolua_QE_QE_ColorVector__sub00
static int tolua_QE_QE_ColorVector__sub00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isusertype(tolua_S,1,"QE_ColorVector",0,&tolua_err) ||
     (tolua_isvaluenil(tolua_S,2,&tolua_err) || !tolua_isusertype(tolua_S,2,"QE_ColorVector",0,&tolua_err)) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_ColorVector* self = (QE_ColorVector*)  tolua_tousertype(tolua_S,1,0);
  QE_ColorVector* col = ((QE_ColorVector*)  tolua_tousertype(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'operator-'", NULL);
#endif
  {
   // The right operand is subtracted from the left one. The binding does not clamp the outcome, so
   // any limit on the components has to come from the class or from the script.
   QE_ColorVector tolua_ret = (QE_ColorVector)  self->operator-(*col);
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
 tolua_error(tolua_S,"#ferror in function '.sub'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: operator* of class  QE_ColorVector */
#ifndef TOLUA_DISABLE_tolua_QE_QE_ColorVector__mul00
static int tolua_QE_QE_ColorVector__mul00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 // The product of two colors, reached only after the version for a number has declined. If the
 // right operand is neither, the error raised here says that a QE_ColorVector was expected.
 if (
     !tolua_isusertype(tolua_S,1,"QE_ColorVector",0,&tolua_err) ||
     (tolua_isvaluenil(tolua_S,2,&tolua_err) || !tolua_isusertype(tolua_S,2,"QE_ColorVector",0,&tolua_err)) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_ColorVector* self = (QE_ColorVector*)  tolua_tousertype(tolua_S,1,0);
  QE_ColorVector* col = ((QE_ColorVector*)  tolua_tousertype(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'operator*'", NULL);
#endif
  {
   QE_ColorVector tolua_ret = (QE_ColorVector)  self->operator*(*col);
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
 tolua_error(tolua_S,"#ferror in function '.mul'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* method: operator* of class  QE_ColorVector */
#ifndef TOLUA_DISABLE_tolua_QE_QE_ColorVector__mul01
static int tolua_QE_QE_ColorVector__mul01(lua_State* tolua_S)
{
 tolua_Error tolua_err;
 // Runs first for every multiplication. With c * 0.5 the number test passes and the color is
 // scaled; with c * d the test fails on the handle and the function for two colors takes over.
 if (
     !tolua_isusertype(tolua_S,1,"QE_ColorVector",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
 {
  QE_ColorVector* self = (QE_ColorVector*)  tolua_tousertype(tolua_S,1,0);
  float k = ((float)  tolua_tonumber(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'operator*'", NULL);
#endif
  {
   QE_ColorVector tolua_ret = (QE_ColorVector)  self->operator*(k);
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
tolua_lerror:
 // Here the result count does matter: the other overload returns 1 with its new object on top of
 // the stack, and passing that count on delivers the object to the script.
 return tolua_QE_QE_ColorVector__mul00(tolua_S);
}
#endif //#ifndef TOLUA_DISABLE

/* method: operator/ of class  QE_ColorVector */
#ifndef TOLUA_DISABLE_tolua_QE_QE_ColorVector__div00
static int tolua_QE_QE_ColorVector__div00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 // There is no division by another color, so unlike multiplication this operator has one version,
 // and a wrong operand leads straight to the error.
 if (
     !tolua_isusertype(tolua_S,1,"QE_ColorVector",0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,3,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  QE_ColorVector* self = (QE_ColorVector*)  tolua_tousertype(tolua_S,1,0);
  float k = ((float)  tolua_tonumber(tolua_S,2,0));
#ifndef TOLUA_RELEASE
  if (!self) tolua_error(tolua_S,"invalid 'self' in function 'operator/'", NULL);
#endif
  {
   QE_ColorVector tolua_ret = (QE_ColorVector)  self->operator/(k);
   {
#ifdef __cplusplus
    // The copy is made even when dividing by 1: the binding does not look for cases in which self
    // could serve as the result.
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
 tolua_error(tolua_S,"#ferror in function '.div'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* function: ScriptBeep */
#ifndef TOLUA_DISABLE_tolua_QE_QE_Beep00
static int tolua_QE_QE_Beep00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 // A free function has no self, so the test for "no further arguments" starts at position 1. It
 // must be called as QE.Beep() with a dot; QE:Beep() would pass the module table as argument 1 and
 // be refused.
 if (
     !tolua_isnoobj(tolua_S,1,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  {
   ScriptBeep();
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'Beep'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* function: ScriptSnooze */
#ifndef TOLUA_DISABLE_tolua_QE_QE_Snooze00
static int tolua_QE_QE_Snooze00(lua_State* tolua_S)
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
  int ms = 0;
  // The report uses the C++ name "ScriptSnooze", while the type error below says 'Snooze', the
  // name scripts use. Beyond the int range the function returns without waiting at all. A negative
  // value fits the range and is passed on.
  if (!IntArgument(tolua_S,1,0,"ScriptSnooze",&ms)) return 0;
  {
   ScriptSnooze(ms);
  }
 }
 return 0;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'Snooze'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* function: ScriptRound */
#ifndef TOLUA_DISABLE_tolua_QE_QE_Round00
static int tolua_QE_QE_Round00(lua_State* tolua_S)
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
  // Narrowed to float before any rounding, so large whole numbers may already have changed:
  // 16777217 arrives as 16777216.
  float x = ((float)  tolua_tonumber(tolua_S,1,0));
  {
   int tolua_ret = (int)  ScriptRound(x);
   // The int result becomes an ordinary Lua number and can be used directly where the bindings
   // expect an integer argument.
   tolua_pushnumber(tolua_S,(lua_Number)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'Round'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* function: ScriptClamp */
#ifndef TOLUA_DISABLE_tolua_QE_QE_Clamp00
static int tolua_QE_QE_Clamp00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isnumber(tolua_S,1,0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnumber(tolua_S,3,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,4,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  // The order is value, lower limit, upper limit. The binding does not compare the limits with
  // each other, so a script that swaps them gets whatever ScriptClamp makes of that.
  float v = ((float)  tolua_tonumber(tolua_S,1,0));
  float min = ((float)  tolua_tonumber(tolua_S,2,0));
  float max = ((float)  tolua_tonumber(tolua_S,3,0));
  {
   // The double result does not undo the narrowing of the inputs: 0.1 enters the call as about
   // 0.10000000149, so even a value inside the limits need not come back equal to the one the
   // script passed.
   double tolua_ret = (double)  ScriptClamp(v,min,max);
   tolua_pushnumber(tolua_S,(lua_Number)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'Clamp'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* function: ScriptLerp */
#ifndef TOLUA_DISABLE_tolua_QE_QE_Lerp00
static int tolua_QE_QE_Lerp00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isnumber(tolua_S,1,0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnumber(tolua_S,3,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,4,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  // The first argument is t and the two others follow. All three are plain numbers, so a call with
  // the end values first would pass every check and give a wrong result without an error.
  float t = ((float)  tolua_tonumber(tolua_S,1,0));
  float a = ((float)  tolua_tonumber(tolua_S,2,0));
  float b = ((float)  tolua_tonumber(tolua_S,3,0));
  {
   // Numbers only: the checks above refuse vectors and colors, which a script has to interpolate
   // member by member or with their operators.
   double tolua_ret = (double)  ScriptLerp(t,a,b);
   tolua_pushnumber(tolua_S,(lua_Number)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'Lerp'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* function: ScriptSlerp */
#ifndef TOLUA_DISABLE_tolua_QE_QE_Slerp00
static int tolua_QE_QE_Slerp00(lua_State* tolua_S)
{
#ifndef TOLUA_RELEASE
 tolua_Error tolua_err;
 if (
     !tolua_isnumber(tolua_S,1,0,&tolua_err) ||
     !tolua_isnumber(tolua_S,2,0,&tolua_err) ||
     !tolua_isnumber(tolua_S,3,0,&tolua_err) ||
     !tolua_isnoobj(tolua_S,4,&tolua_err)
 )
  goto tolua_lerror;
 else
#endif
 {
  float t = ((float)  tolua_tonumber(tolua_S,1,0));
  float a = ((float)  tolua_tonumber(tolua_S,2,0));
  float b = ((float)  tolua_tonumber(tolua_S,3,0));
  {
   // Takes the same arguments in the same order as Lerp, so a script can switch between the two by
   // changing the name alone.
   double tolua_ret = (double)  ScriptSlerp(t,a,b);
   tolua_pushnumber(tolua_S,(lua_Number)tolua_ret);
  }
 }
 return 1;
#ifndef TOLUA_RELEASE
 tolua_lerror:
 tolua_error(tolua_S,"#ferror in function 'Slerp'.",&tolua_err);
 return 0;
#endif
}
#endif //#ifndef TOLUA_DISABLE

/* Open function */
TOLUA_API int tolua_QE_open (lua_State* tolua_S)
{
 // Sets up the runtime's registry tables if no module has done so yet, and leaves them alone
 // otherwise, so several modules can each begin with this call. It comes first because all
 // registrations below store into those tables.
 tolua_open(tolua_S);
 // The metatables must be there before tolua_cclass looks them up by name further down.
 tolua_reg_types(tolua_S);
 tolua_module(tolua_S,NULL,0);
 // Begins with the global table. Each beginmodule leaves a table on the Lua stack and each
 // endmodule removes one, so the calls must pair up; a missing endmodule would send later entries
 // into the wrong table.
 tolua_beginmodule(tolua_S,NULL);
  // Creates the global table QE, or keeps using one that is already there. The 0 says that the
  // module itself has no variables with getters and setters, only functions, constants and
  // classes.
  tolua_module(tolua_S,"QE",0);
  tolua_beginmodule(tolua_S,"QE");
   #ifdef __cplusplus
   // Gives the script name, the C++ type name and the collector. With NULL, as in the C branch,
   // the runtime would have no destructor to call.
   tolua_cclass(tolua_S,"rgb_color","rgb_color","",tolua_collect_rgb_color);
   #else
   tolua_cclass(tolua_S,"rgb_color","rgb_color","",NULL);
   #endif
   // For this class the module registers only construction and deletion. Scripts can make an
   // rgb_color, pass it to ColorVector's Set or get one from AsColorStruct, but no member is bound
   // here for reading or changing it.
   tolua_beginmodule(tolua_S,"rgb_color");
    tolua_function(tolua_S,"new",tolua_QE_QE_rgb_color_new00);
    tolua_function(tolua_S,"new_local",tolua_QE_QE_rgb_color_new00_local);
    // The key ".call" is what the runtime looks for when a script calls the class table, so
    // QE.rgb_color() is the same as new_local and yields an object the collector owns.
    tolua_function(tolua_S,".call",tolua_QE_QE_rgb_color_new00_local);
    tolua_function(tolua_S,"delete",tolua_QE_QE_rgb_color_delete00);
   tolua_endmodule(tolua_S);
   // The rgb_color table has just been closed, so these constants go into QE itself: a script
   // writes QE.X_AXIS. They are stored as plain numbers, and a script that overwrites one changes
   // its own table and not the C++ value.
   tolua_constant(tolua_S,"X_AXIS",X_AXIS);
   tolua_constant(tolua_S,"Y_AXIS",Y_AXIS);
   tolua_constant(tolua_S,"Z_AXIS",Z_AXIS);
   tolua_constant(tolua_S,"NEGX_AXIS",NEGX_AXIS);
   tolua_constant(tolua_S,"NEGY_AXIS",NEGY_AXIS);
   tolua_constant(tolua_S,"NEGZ_AXIS",NEGZ_AXIS);
   tolua_constant(tolua_S,"FREE_AXIS",FREE_AXIS);
   #ifdef __cplusplus
   // Scripts see QE.Point, while handles, checks and error messages use QE_Point. An error that
   // expects a 'QE_Point' therefore means an object made with QE.Point.
   tolua_cclass(tolua_S,"Point","QE_Point","",tolua_collect_QE_Point);
   #else
   tolua_cclass(tolua_S,"Point","QE_Point","",NULL);
   #endif
   tolua_beginmodule(tolua_S,"Point");
    tolua_function(tolua_S,"new",tolua_QE_QE_Point_new00);
    tolua_function(tolua_S,"new_local",tolua_QE_QE_Point_new00_local);
    tolua_function(tolua_S,".call",tolua_QE_QE_Point_new00_local);
    tolua_function(tolua_S,"delete",tolua_QE_QE_Point_delete00);
    // The getter and the setter are stored apart from the methods, and the runtime calls them when
    // a script reads or assigns p.x. A method under the same name would not be called that way.
    tolua_variable(tolua_S,"x",tolua_get_QE_Point_x,tolua_set_QE_Point_x);
    tolua_variable(tolua_S,"y",tolua_get_QE_Point_y,tolua_set_QE_Point_y);
    tolua_function(tolua_S,"Set",tolua_QE_QE_Point_Set00);
    // Replaces the entry made one line above, as both use the name Set. This order is required:
    // Set01 knows how to go on to Set00, but not the other way round, so with the lines swapped
    // p:Set(q) would fail.
    tolua_function(tolua_S,"Set",tolua_QE_QE_Point_Set01);
   tolua_endmodule(tolua_S);
   #ifdef __cplusplus
   // The collector has to fit the type name in the same call. These two are paired only here, so a
   // mistake would show at the first garbage collection and not at compile time.
   tolua_cclass(tolua_S,"Rect","QE_Rect","",tolua_collect_QE_Rect);
   #else
   tolua_cclass(tolua_S,"Rect","QE_Rect","",NULL);
   #endif
   tolua_beginmodule(tolua_S,"Rect");
    tolua_function(tolua_S,"new",tolua_QE_QE_Rect_new00);
    tolua_function(tolua_S,"new_local",tolua_QE_QE_Rect_new00_local);
    tolua_function(tolua_S,".call",tolua_QE_QE_Rect_new00_local);
    tolua_function(tolua_S,"delete",tolua_QE_QE_Rect_delete00);
    tolua_variable(tolua_S,"left",tolua_get_QE_Rect_left,tolua_set_QE_Rect_left);
    tolua_variable(tolua_S,"top",tolua_get_QE_Rect_top,tolua_set_QE_Rect_top);
    tolua_variable(tolua_S,"right",tolua_get_QE_Rect_right,tolua_set_QE_Rect_right);
    tolua_variable(tolua_S,"bottom",tolua_get_QE_Rect_bottom,tolua_set_QE_Rect_bottom);
    tolua_function(tolua_S,"Normalize",tolua_QE_QE_Rect_Normalize00);
    tolua_function(tolua_S,"Contains",tolua_QE_QE_Rect_Contains00);
   tolua_endmodule(tolua_S);
   #ifdef __cplusplus
   tolua_cclass(tolua_S,"Vector2","QE_Vector2","",tolua_collect_QE_Vector2);
   #else
   tolua_cclass(tolua_S,"Vector2","QE_Vector2","",NULL);
   #endif
   tolua_beginmodule(tolua_S,"Vector2");
    tolua_function(tolua_S,"new",tolua_QE_QE_Vector2_new00);
    tolua_function(tolua_S,"new_local",tolua_QE_QE_Vector2_new00_local);
    tolua_function(tolua_S,".call",tolua_QE_QE_Vector2_new00_local);
    tolua_function(tolua_S,"delete",tolua_QE_QE_Vector2_delete00);
    tolua_variable(tolua_S,"x",tolua_get_QE_Vector2_x,tolua_set_QE_Vector2_x);
    tolua_variable(tolua_S,"y",tolua_get_QE_Vector2_y,tolua_set_QE_Vector2_y);
    tolua_function(tolua_S,"Set",tolua_QE_QE_Vector2_Set00);
    // The version for a vector argument has to be the last one registered under this name, because
    // its fall-through is the only way to the version for two numbers.
    tolua_function(tolua_S,"Set",tolua_QE_QE_Vector2_Set01);
    tolua_function(tolua_S,"Dot",tolua_QE_QE_Vector2_Dot00);
    tolua_function(tolua_S,"Mag",tolua_QE_QE_Vector2_Mag00);
    tolua_function(tolua_S,"SquaredMag",tolua_QE_QE_Vector2_SquaredMag00);
    tolua_function(tolua_S,"Norm",tolua_QE_QE_Vector2_Norm00);
    tolua_function(tolua_S,"NormMe",tolua_QE_QE_Vector2_NormMe00);
    tolua_function(tolua_S,"GetOrthogonal",tolua_QE_QE_Vector2_GetOrthogonal00);
    tolua_function(tolua_S,"Rotate",tolua_QE_QE_Vector2_Rotate00);
    // Keys with a leading dot are not method names for scripts; the runtime's operator events look
    // them up. The Lua expression a + b finds the function under ".add" of the left operand's
    // class.
    tolua_function(tolua_S,".add",tolua_QE_QE_Vector2__add00);
    tolua_function(tolua_S,".sub",tolua_QE_QE_Vector2__sub00);
    tolua_function(tolua_S,".mul",tolua_QE_QE_Vector2__mul00);
    tolua_function(tolua_S,".div",tolua_QE_QE_Vector2__div00);
   tolua_endmodule(tolua_S);
   #ifdef __cplusplus
   tolua_cclass(tolua_S,"Vector3","QE_Vector3","",tolua_collect_QE_Vector3);
   #else
   tolua_cclass(tolua_S,"Vector3","QE_Vector3","",NULL);
   #endif
   tolua_beginmodule(tolua_S,"Vector3");
    tolua_function(tolua_S,"new",tolua_QE_QE_Vector3_new00);
    tolua_function(tolua_S,"new_local",tolua_QE_QE_Vector3_new00_local);
    tolua_function(tolua_S,".call",tolua_QE_QE_Vector3_new00_local);
    tolua_function(tolua_S,"delete",tolua_QE_QE_Vector3_delete00);
    tolua_variable(tolua_S,"x",tolua_get_QE_Vector3_x,tolua_set_QE_Vector3_x);
    tolua_variable(tolua_S,"y",tolua_get_QE_Vector3_y,tolua_set_QE_Vector3_y);
    tolua_variable(tolua_S,"z",tolua_get_QE_Vector3_z,tolua_set_QE_Vector3_z);
    tolua_function(tolua_S,"Set",tolua_QE_QE_Vector3_Set00);
    // Overwrites the three-number version in the table, which from then on is reached only through
    // this function's error label.
    tolua_function(tolua_S,"Set",tolua_QE_QE_Vector3_Set01);
    tolua_function(tolua_S,"Dot",tolua_QE_QE_Vector3_Dot00);
    tolua_function(tolua_S,"Cross",tolua_QE_QE_Vector3_Cross00);
    tolua_function(tolua_S,"Mag",tolua_QE_QE_Vector3_Mag00);
    tolua_function(tolua_S,"SquaredMag",tolua_QE_QE_Vector3_SquaredMag00);
    tolua_function(tolua_S,"Norm",tolua_QE_QE_Vector3_Norm00);
    tolua_function(tolua_S,"NormMe",tolua_QE_QE_Vector3_NormMe00);
    tolua_function(tolua_S,"GetOrthogonals",tolua_QE_QE_Vector3_GetOrthogonals00);
    tolua_function(tolua_S,"Rotate",tolua_QE_QE_Vector3_Rotate00);
    tolua_function(tolua_S,".add",tolua_QE_QE_Vector3__add00);
    tolua_function(tolua_S,".sub",tolua_QE_QE_Vector3__sub00);
    tolua_function(tolua_S,".mul",tolua_QE_QE_Vector3__mul00);
    tolua_function(tolua_S,".div",tolua_QE_QE_Vector3__div00);
   tolua_endmodule(tolua_S);
   #ifdef __cplusplus
   tolua_cclass(tolua_S,"Matrix","QE_Matrix","",tolua_collect_QE_Matrix);
   #else
   tolua_cclass(tolua_S,"Matrix","QE_Matrix","",NULL);
   #endif
   tolua_beginmodule(tolua_S,"Matrix");
    tolua_function(tolua_S,"new",tolua_QE_QE_Matrix_new00);
    tolua_function(tolua_S,"new_local",tolua_QE_QE_Matrix_new00_local);
    tolua_function(tolua_S,".call",tolua_QE_QE_Matrix_new00_local);
    tolua_function(tolua_S,"delete",tolua_QE_QE_Matrix_delete00);
    tolua_function(tolua_S,"Set",tolua_QE_QE_Matrix_Set00);
    tolua_function(tolua_S,"Multiply",tolua_QE_QE_Matrix_Multiply00);
    tolua_function(tolua_S,"Transform",tolua_QE_QE_Matrix_Transform00);
    // Both versions share the script name Transform. The one for QE_Vector3 is stored last, so it
    // decides first, and passes a QE_Vector2 on to the version from the line above.
    tolua_function(tolua_S,"Transform",tolua_QE_QE_Matrix_Transform01);
    tolua_function(tolua_S,"Invert",tolua_QE_QE_Matrix_Invert00);
    tolua_function(tolua_S,"Identity",tolua_QE_QE_Matrix_Identity00);
    tolua_function(tolua_S,"Translate",tolua_QE_QE_Matrix_Translate00);
    tolua_function(tolua_S,"Scale",tolua_QE_QE_Matrix_Scale00);
    tolua_function(tolua_S,"Rotate",tolua_QE_QE_Matrix_Rotate00);
    tolua_function(tolua_S,"Perspective",tolua_QE_QE_Matrix_Perspective00);
   tolua_endmodule(tolua_S);
   #ifdef __cplusplus
   tolua_cclass(tolua_S,"ColorVector","QE_ColorVector","",tolua_collect_QE_ColorVector);
   #else
   tolua_cclass(tolua_S,"ColorVector","QE_ColorVector","",NULL);
   #endif
   tolua_beginmodule(tolua_S,"ColorVector");
    tolua_function(tolua_S,"new",tolua_QE_QE_ColorVector_new00);
    tolua_function(tolua_S,"new_local",tolua_QE_QE_ColorVector_new00_local);
    tolua_function(tolua_S,".call",tolua_QE_QE_ColorVector_new00_local);
    tolua_function(tolua_S,"delete",tolua_QE_QE_ColorVector_delete00);
    tolua_variable(tolua_S,"r",tolua_get_QE_ColorVector_r,tolua_set_QE_ColorVector_r);
    tolua_variable(tolua_S,"g",tolua_get_QE_ColorVector_g,tolua_set_QE_ColorVector_g);
    tolua_variable(tolua_S,"b",tolua_get_QE_ColorVector_b,tolua_set_QE_ColorVector_b);
    tolua_variable(tolua_S,"a",tolua_get_QE_ColorVector_a,tolua_set_QE_ColorVector_a);
    tolua_function(tolua_S,"Set",tolua_QE_QE_ColorVector_Set00);
    tolua_function(tolua_S,"Set",tolua_QE_QE_ColorVector_Set01);
    tolua_function(tolua_S,"Set",tolua_QE_QE_ColorVector_Set02);
    // The four lines follow the chain of calls in reverse: 03 hands over to 02, then 01, then 00.
    // Only this last entry remains in the table, so leaving it out or moving it up would cut off
    // the forms before it in the chain.
    tolua_function(tolua_S,"Set",tolua_QE_QE_ColorVector_Set03);
    tolua_function(tolua_S,"Mag",tolua_QE_QE_ColorVector_Mag00);
    tolua_function(tolua_S,"SquaredMag",tolua_QE_QE_ColorVector_SquaredMag00);
    tolua_function(tolua_S,"Normalize",tolua_QE_QE_ColorVector_Normalize00);
    tolua_function(tolua_S,"Invert",tolua_QE_QE_ColorVector_Invert00);
    tolua_function(tolua_S,"IsBlack",tolua_QE_QE_ColorVector_IsBlack00);
    tolua_function(tolua_S,"IsWhite",tolua_QE_QE_ColorVector_IsWhite00);
    tolua_function(tolua_S,"IsOpaque",tolua_QE_QE_ColorVector_IsOpaque00);
    tolua_function(tolua_S,"IsTransparent",tolua_QE_QE_ColorVector_IsTransparent00);
    tolua_function(tolua_S,"AsColorStruct",tolua_QE_QE_ColorVector_AsColorStruct00);
    tolua_function(tolua_S,".add",tolua_QE_QE_ColorVector__add00);
    tolua_function(tolua_S,".sub",tolua_QE_QE_ColorVector__sub00);
    tolua_function(tolua_S,".mul",tolua_QE_QE_ColorVector__mul00);
    // Replaces the color-by-color version under ".mul". Scaling by a number is therefore tested
    // first, and the product of two colors is reached from its error label.
    tolua_function(tolua_S,".mul",tolua_QE_QE_ColorVector__mul01);
    tolua_function(tolua_S,".div",tolua_QE_QE_ColorVector__div00);
   tolua_endmodule(tolua_S);
   // The ColorVector table is closed, so this and the next functions belong to QE directly and are
   // called with a dot, without an object.
   tolua_function(tolua_S,"Beep",tolua_QE_QE_Beep00);
   tolua_function(tolua_S,"Snooze",tolua_QE_QE_Snooze00);
   tolua_function(tolua_S,"Round",tolua_QE_QE_Round00);
   tolua_function(tolua_S,"Clamp",tolua_QE_QE_Clamp00);
   tolua_function(tolua_S,"Lerp",tolua_QE_QE_Lerp00);
   tolua_function(tolua_S,"Slerp",tolua_QE_QE_Slerp00);
  tolua_endmodule(tolua_S);
 // Removes the global table, the last one opened above, so the stack is back to where it was on
 // entry. The module is reached through the global QE, not through a value that this function
 // pushes.
 tolua_endmodule(tolua_S);
 return 1;
}


#if defined(LUA_VERSION_NUM) && LUA_VERSION_NUM >= 501
 // Lua's loader derives this name from the module name, luaopen_ followed by QE, so the function
 // must keep C linkage and this exact spelling to be found by require. The condition limits it to
 // Lua 5.1 and later.
 TOLUA_API int luaopen_QE (lua_State* tolua_S) {
 return tolua_QE_open(tolua_S);
};
#endif

