// lib_vanu/m_list_keep.h: KeepListItems, keeping some items of one of a
// mesh's lists in one pass, for the edits that drop many items at once.
#pragma once

#include "core/qe_ptrarray.h"

// Keeps, in their order, the items of the list at the indices keep answers
// true for; keep frees the items it refuses. Each item is asked once.
template <typename Keep>
void
KeepListItems(QE_PtrArray& list, Keep keep)
{
	int kept = 0;
	int count = list.Count();
	for (int i = 0; i < count; i++) {
		if (keep(i))
			list.SetItem(kept++, list.GetItem(i));
	}
	while (list.Count() > kept)
		list.RemoveAt(list.Count() - 1);
}
