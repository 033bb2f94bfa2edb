-- The registered tables of the channel, layer and document classes hold
-- exactly these method and member names (written out by hand, not taken
-- from the package files).

local typed = {methods = {"SetValue", "GetValue"}, members = {"value"}}
local expected = {
	AnimChannel = {methods = {"ChannelType", "CountKeys", "Duration", "Clear", "StoreValue",
		"AddKey", "Reset", "HasKey", "GetClosestKeyID", "DeleteKey", "GetKeyWhen", "SetKeyWhen",
		"SetKeyInterp", "SetKeyInterpByID"}, members = {}},
	AnimVal = typed, AnimVec2 = typed, AnimColor = typed, AnimBool = typed, AnimString = typed,
	AnimVec3 = typed,
	VanuLayer = {methods = {"new", "new_local", "delete", "LayerType", "IsGroupType",
		"IsBoneType", "Name", "SetName", "ShowConstructionCurves", "UpdateCurFrame", "Origin",
		"SetOrigin", "Parent", "LayerParentBone", "SetLayerParentBone", "DeleteParentBone",
		"IsRenderOnly", "SetRenderOnly", "IsEditOnly", "SetEditOnly", "HasScaleCompensation",
		"SetScaleCompensation", "DoesRotateToFollow", "SetRotateToFollow", "DoesFaceCamera",
		"SetFaceCamera", "MaskingMode", "SetMaskingMode", "BlendingMode", "SetBlendingMode",
		"IsImmuneToCamera", "SetImmuneToCamera", "IsImmuneToDof", "SetImmuneToDof", "HsvImage",
		"SetHsvImage", "GetLayerTransform", "GetFullTransform", "GetParentTransform",
		"CurrentAction", "ActivateAction", "InsertAction"},
		members = {"fTranslation", "fScale", "fRotationX", "fRotationY", "fRotationZ", "fFlipH",
		"fFlipV", "fShear", "fVisibility", "fBlur", "fAlpha", "fLayerShadow", "fShadowAngle",
		"fShadowOffset", "fShadowBlur", "fShadowExpansion", "fShadowColor", "fLayerShading",
		"fShadingAngle", "fShadingOffset", "fShadingBlur", "fShadingContraction",
		"fShadingColor", "fMotionBlur", "fMotionBlurFrames", "fMotionBlurSkip",
		"fMotionBlurAlphaStart", "fMotionBlurAlphaEnd", "fMotionBlurRadius"}},
	ImageLayer = {methods = {"SetSourceImage", "SourceImage", "PixelWidth", "PixelHeight"},
		members = {}},
	GroupLayer = {methods = {"CountLayers", "Layer", "LayerByDepth", "LayerByName", "IsExpanded",
		"Expand", "GetGroupMask", "SetGroupMask", "FullDepthSort", "DepthSort"}, members = {}},
	SwitchLayer = {methods = {"GetValue", "SetValue", "SwitchValues", "InterpMode",
		"SetInterpMode", "SetSourceFile"}, members = {}},
	ParticleLayer = {methods = {"FinalizeSettings", "SetRandomSeed", "SetNumParticles",
		"GetNumParticles", "SetLifetime", "Lifetime", "SetOrientation", "Orientation",
		"SetFreeFloating", "FreeFloating", "SetEvenlySpaced", "EvenlySpaced",
		"SetRandomStartTime", "RandomStartTime", "SetSourceDimensions", "SourceDimensions",
		"SetDirection", "GetDirection", "SetVelocity", "GetVelocity", "SetDamping", "Damping",
		"SetAcceleration", "GetAcceleration", "SetFullSpeedStart", "FullSpeedStart",
		"RunningTrack"}, members = {}},
	Mesh3DLayer = {methods = {"SetSourceMesh", "SourceMesh", "SetEdgeOffset", "EdgeOffset"},
		members = {}},
	VanuDoc = {methods = {"CountLayers", "Layer", "LayerByName", "Path", "PrepUndo",
		"WriteLayerState", "PrepUndoFrom", "PrepUndoAfterChange", "SetDirty",
		"AnimDuration", "Width", "Height", "SetShape", "AspectRatio", "StartFrame",
		"SetStartFrame", "EndFrame", "SetEndFrame", "Fps", "IsOutsideViewEnabled",
		"GetOutsideViewMatrix", "Soundtrack", "DepthSort"},
		members = {"fCameraTrack", "fCameraZoom", "fCameraRoll", "fCameraPanTilt"}},
}

local function sorted_text(list)
	local copy = {}
	for _, name in ipairs(list) do table.insert(copy, name) end
	table.sort(copy)
	return table.concat(copy, " ")
end

local function keys_of(t)
	local names = {}
	if type(t) == "table" then
		for name in pairs(t) do table.insert(names, name) end
	end
	return names
end

-- The method names a class table registers itself. The layer subclasses
-- carry VanuLayer's own new and new_local, so that calling them on a
-- subclass reaches the check that refuses it; those are not theirs.
local function methods_of(class)
	local names = {}
	for name, value in pairs(class) do
		local runtime = string.sub(name, 1, 1) == "." or string.sub(name, 1, 2) == "__"
		local borrowed = class ~= VANU.VanuLayer
			and (rawequal(value, VANU.VanuLayer.new) or rawequal(value, VANU.VanuLayer.new_local))
		if type(value) == "function" and not runtime and not borrowed then
			table.insert(names, name)
		end
	end
	return names
end

for class, names in pairs(expected) do
	local table_ = VANU[class]
	eq(type(table_), "table", class .. " is registered")
	eq(sorted_text(methods_of(table_)), sorted_text(names.methods), class .. " methods")
	eq(sorted_text(keys_of(rawget(table_, ".get"))), sorted_text(names.members),
		class .. " readable members")
	eq(sorted_text(keys_of(rawget(table_, ".set"))), sorted_text(names.members),
		class .. " writable members")
end
eq(#expected.VanuLayer.methods, 42, "the list holds VanuLayer's 42 script names")
eq(#expected.ParticleLayer.methods, 27, "the list holds ParticleLayer's 27 script names")
