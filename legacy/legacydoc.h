// legacy/legacydoc.h: LegacyDoc, a document of file versions 8 to 10 read
// whole into the older model and written out as a version-11 document that
// the current reader parses. It lives for one conversion only.
#pragma once

#include <memory>
#include <vector>

#include "core/qe_color.h"
#include "core/qe_path.h"
#include "legacy/legacyanimchannel.h"

class LegacyLayer;
class QE_Stream;

class LegacyDoc {
public:
	static constexpr int kMaxLayers = 127;

	// Opens the file at path and reads it; an empty path or a file that cannot
	// be opened or read sets the error flag.
	explicit LegacyDoc(const char* path);
	~LegacyDoc();
	LegacyDoc(const LegacyDoc&) = delete;
	LegacyDoc& operator=(const LegacyDoc&) = delete;

	bool HasError() const { return fError; }
	// The file stream's error when the reading failed on damage it names, such
	// as a NUL byte and its line; empty otherwise.
	const QE_String& ReadError() const { return fReadError; }
	// Reads the old syntax from the stream's start; sets the error flag on failure.
	void Read(QE_Stream& stream);
	// The current syntax, version 11. Writing changes the older model (cycle
	// keys, alpha units, masking modes), so a document is written once.
	int Write(QE_Stream& stream);
	// Takes ownership when it answers true; false when 127 layers are held.
	bool AddLayer(LegacyLayer* layer);
	int CountLayers() const { return int(fLayers.size()); }
	// The last key frame of the layers and the camera; 0 without motion.
	int Duration() const;

private:
	bool ReadKeyword(QE_Stream& stream, const char* word, int32_t& selected);
	bool ReadCameraTranslation(QE_Stream& stream);
	bool ReadLayer(QE_Stream& stream);
	void ChooseCurrentLayer(int32_t selected);

	bool fError = false;
	QE_String fReadError;
	int32_t fVersion = 10;
	QE_Path fPath;
	int32_t fWidth = 320;
	int32_t fHeight = 240;
	float fFps = 24.0f;
	rgb_color fBackColor{255, 255, 255, 255};
	int32_t fNoiseGrain = 0;
	bool fAllow3D = true;
	bool fDepthSort = false;
	bool fDistanceSort = false;
	bool fDepthOfField = false;
	float fFocusDistance = 2.0f;
	float fFocusRange = 1.0f;
	float fMaxBlur = 0.05f;
	QE_Path fSoundtrack;
	LegacyAnimVec3 fCameraTrack{QE_Vector3(0.0f, 0.0f, 1.7320508f)};
	LegacyAnimVal fCameraZoom{1.0f};
	LegacyAnimVal fCameraRoll;
	LegacyAnimVec2 fCameraPanTilt;
	std::vector<std::unique_ptr<LegacyLayer>> fLayers;	// owned
	LegacyLayer* fCurrentLayer = nullptr;				// one of fLayers, or null
};
