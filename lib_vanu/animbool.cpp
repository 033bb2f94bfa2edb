/*
 * Supplies the boolean pieces of the typed channel and adds a search for a true key.
 */
#include "lib_vanu/animbool.h"

#include "lib_vanu/animtyped_impl.h"

template class AnimTyped<AnimBoolTraits>;

bool
AnimBoolTraits::ReadValue(QE_Stream& stream, bool& v)
{
	return stream.ReadBool(v);
}

void
AnimBoolTraits::WriteValue(QE_Stream& stream, bool v)
{
	stream.WriteBool(v);
}

AnimChannel*
AnimBool::NewAction() const
{
	return new (std::nothrow) AnimBool;
}

bool
AnimBool::IsOnAtAnyKey() const
{
	for (int i = 0; i < CountOwnKeys(); i++) {
		if (KeyValue(i))
			return true;
	}
	// The search covers the actions as well, whichever one is active, and recurses through their
	// own lists.
	for (int i = 0; i < CountActions(); i++) {
		const AnimBool* action = static_cast<const AnimBool*>(Action(i));
		if (action != nullptr && action->IsOnAtAnyKey())
			return true;
	}
	return false;
}
