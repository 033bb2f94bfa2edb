// lib_vanu/animchannel.h: AnimChannel, the base of every animation channel: the
// keys sorted by frame with their interpolation records, the current frame,
// the action name and the named actions with the active one. The typed
// channels (AnimVal and its siblings) add the values and their evaluation.
#pragma once

#include <cstdint>

#include "core/qe_ptrarray.h"
#include "core/qe_string.h"
#include "lib_vanu/animinterp.h"

class QE_Stream;

enum {
	CHANNEL_UNKNOWN = 0,
	CHANNEL_VAL = 1,
	CHANNEL_VEC2 = 2,
	CHANNEL_COLOR = 3,
	CHANNEL_BOOL = 4,
	CHANNEL_STRING = 5,
	CHANNEL_VEC3 = 6
};

// One key: its frame and the record that shapes the segment after it. The
// typed channels keep the key values in an array parallel to these.
struct AnimKey {
	int32_t fWhen = 0;
	AnimInterp fInterp;
};

// While an action is active, key operations and queries go to the action (the
// exceptions are noted at each call); the action-list calls always work on
// this channel's own list.
class AnimChannel {
public:
	AnimChannel() = default;
	AnimChannel(const AnimChannel&) = delete;
	AnimChannel& operator=(const AnimChannel&) = delete;
	virtual ~AnimChannel();	// deletes the keys and every action

	virtual int ChannelType() const;
	virtual bool Read(QE_Stream& stream);
	virtual void Write(QE_Stream& stream, bool withActions);
	virtual void SetWhen(int frame);
	virtual void AddKey(int frame);
	virtual void Reset(int frame);
	virtual void DeleteKey(int frame);
	virtual void InsertActionKeys(const char* name, int frame);
	virtual void GrowKeys();	// doubles the key capacity

	int CountKeys() const;
	int CountMainKeys() const { return CountOwnKeys(); }	// whatever action plays
	int KeyCapacity() const;
	int Duration() const;	// last key frame, action references included
	void Clear();			// keeps only a key at frame 0, if there is one
	int GetWhen() const;
	void StoreValue();		// AddKey at this channel's own current frame
	bool HasKey(int frame) const;
	int GetClosestKeyID(int frame) const;	// last key at or before the frame; 0 before all
	int GetKeyWhen(int id) const;
	void SetKeyWhen(int id, int frame);		// refused when it would reach a neighbour
	void SetKeyInterp(int frame, int interp, float val1, float val2);
	void SetKeyInterpRecord(int frame, const AnimInterp& record);
	void SetKeyInterpByID(int id, int interp, float val1, float val2);
	void GetKeyInterp(int frame, AnimInterp& record) const;
	void GetKeyInterpByID(int id, AnimInterp& record) const;	// bad id: record untouched
	int GetKeyInterpType(int frame) const;
	int GetKeyInterpTypeByID(int id) const;	// bad id: INTERP_SMOOTH
	static int CycleFrame(int frame, int keyFrame, int target);

	void ActivateAction(const char* name);	// creates it when missing; empty: the mainline
	const char* ActionName(int index) const;	// null outside the list
	AnimChannel* Action(int index) const;		// null outside the list; still owned here
	void RenameAction(const char* oldName, const char* newName);
	void DeleteAction(const char* name);		// and renumbers the reference keys
	void ClearActions();
	void InsertActionReference(const char* name, int frame);

protected:
	// Keys up to this many live inside the channel, so that the channels of
	// a document, nearly all of which hold one or two keys, cost no
	// allocation of their own.
	static constexpr int kInlineKeys = 2;

	static AnimInterp DefaultRecord();	// reads the default kind preference now
	static int Whole(float x);			// half away from zero, saturated to the int range
	static int ClampFrame(int64_t frame);
	static void ReportReadError(QE_Stream& stream, const char* sourceFile, int code);
	static void ReportUnknownKeyword(QE_Stream& stream, const char* word);

	virtual AnimChannel* NewAction() const;	// a new channel of this class; caller owns

	// The typed channels' key values, parallel to the key records: room for
	// slots values keeping the first CountOwnKeys (false when out of memory),
	// and the moves that open or close the place of key index.
	virtual bool ReserveKeyValues(int slots);
	virtual void OpenKeyValue(int index);
	virtual void CloseKeyValue(int index);

	AnimChannel* Target();	// the end of the active-action chain, or this channel
	const AnimChannel* Target() const;
	int OwnDuration() const;
	int FindAction(const char* name) const;	// index of the first of that name, or -1
	int CountActions() const { return fActions != nullptr ? fActions->Count() : 0; }
	bool AddAction(AnimChannel* action);	// takes ownership; false (and deleted) on failure
	const char* OwnName() const { return fName != nullptr ? fName->CStr() : ""; }
	bool SetOwnName(const char* name);
	int CountOwnKeys() const { return fKeyCount; }
	AnimKey& KeyAt(int index) { return fKeys[index]; }
	const AnimKey& KeyAt(int index) const { return fKeys[index]; }
	int KeyIndexAt(int frame) const;	// the key exactly at the frame, or -1
	int ClosestKeyIndex(int frame) const;
	void GrowOwnKeys();
	// Opens the place of a key at index (any index outside 0..count-1
	// appends); the caller fills in its frame, record and value. False when
	// out of memory.
	bool InsertKey(int index);
	void RemoveKeyAt(int index);
	void TruncateKeys(int count);
	void SetKeyStorage(int capacity);	// the reader's exact-size key storage
	bool SetKeySlots(int slots);	// at least that many, never fewer than the keys

	int32_t fWhen = 0;
	QE_String* fName = nullptr;	// owned; the name while this channel is an action, else null
	int32_t fKeyCount = 0;
	int32_t fKeyCapacity = 2;	// as reported; the slots actually held are fKeySlots
	int32_t fKeySlots = kInlineKeys;
	AnimKey* fKeys = fInlineKeys;	// fInlineKeys, or an owned block of fKeySlots records
	AnimKey fInlineKeys[kInlineKeys];
	AnimChannel* fActiveAction = nullptr;	// one of fActions, or null; not owned
	QE_PtrArray* fActions = nullptr;	// AnimChannel* of this channel's class, owned with its
										// items; null until the first action
};
