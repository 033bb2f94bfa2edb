#include "scripting/scriptmanager.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

extern "C" {
#include <lua.h>
}

#include "core/qe_colorvector.h"
#include "core/qe_dirlist.h"
#include "core/qe_filestream.h"
#include "core/qe_imagecodec.h"
#include "core/qe_message.h"
#include "gui/qe_app.h"
#include "gui/qe_colorscheme.h"
#include "gui/qe_cursor.h"
#include "lib_vanu/vanu_seams.h"
#include "scripting/bindings/vanu_module.h"
#include "scripting/luaconsole.h"
#include "scripting/scriptinterface.h"
#include "scripting/scriptprefs.h"
#include "scripting/vanuscript.h"

// The runner of the document model's layer scripts: the layer files run in
// the manager's state, and each layer's private copy of its LayerScript is
// called with a ScriptInterface for the layer's document and no view.
class ScriptManager::LayerRunner final : public LayerScriptRunner {
public:
	explicit LayerRunner(ScriptManager& manager) : fManager(manager) {}

	int RunFile(const char* path, bool fromFile) override
	{
		return fManager.RunLayerScript(path, fromFile);
	}

	int CopyGlobal(const char* name, const char* newName) override
	{
		return fManager.CopyGlobal(name, newName);
	}

	void ClearGlobal(const char* name) override
	{
		lua_State* state = fManager.State();
		if (state == nullptr || name == nullptr || name[0] == '\0')
			return;
		LuaStateLock lock;
		lua_pushnil(state);
		lua_setglobal(state, name);
	}

	int CallLayerFunction(const char* function, VanuDoc* doc, VanuLayer* layer) override
	{
		if (doc == nullptr)
			return 0;
		if (fManager.BeginFunctionCall(function) != 0)
			return SCRIPT_NOT_FOUND;
		ScriptInterface* si = new ScriptInterface(doc, nullptr);
		si->fLayer = layer;
		fManager.PushObject(si, "ScriptInterface");
		fManager.Call();
		fManager.CollectGarbage();
		delete si;
		return 0;
	}

	// The layers and the Lua state share the state's own lock, so that a
	// layer script run by a render worker and a tool script on the window
	// thread that sets a layer's frame take their locks in one order.
	void Lock() override { LockLuaState(); }
	void Unlock() override { UnlockLuaState(); }

private:
	ScriptManager& fManager;
};


// The names in a folder, sorted by their bytes: the system lists them in no
// fixed order, and the menus, the palette and the order in which utility
// scripts run must be the same on every run.
static std::vector<std::string>
SortedEntries(const char* folder)
{
	std::vector<std::string> names;
	QE_DirList list(folder);
	while (const char* name = list.NextEntry())
		names.emplace_back(name);
	std::sort(names.begin(), names.end());
	return names;
}

// The text after the last '.' of an entry name, lower-cased; none without one.
static bool
HasLuaExtension(const std::string& name)
{
	size_t dot = name.rfind('.');
	if (dot == std::string::npos)
		return false;
	QE_String extension(name.c_str() + dot + 1);
	extension.ToLower();
	return extension == "lua";
}

static QE_Path
Entry(const QE_Path& folder, const std::string& name)
{
	QE_Path path(folder);
	path.AddComponent(name.c_str());
	return path;
}

// Each channel / 255, multiplied, back to bytes rounded half away from zero
// and clamped; alpha is not multiplied.
static rgb_color
ScaledColor(const rgb_color& color, float factor)
{
	QE_ColorVector vector(color);
	float channels[3] = {vector.r * factor, vector.g * factor, vector.b * factor};
	uint8_t bytes[3];
	for (int i = 0; i < 3; i++) {
		float value = std::round(channels[i] * 255.0f);
		bytes[i] = uint8_t(std::clamp(value, 0.0f, 255.0f));
	}
	return rgb_color{bytes[0], bytes[1], bytes[2], color.a};
}


ScriptManager::ScriptManager()
	:
	LuaHost()
{
	fScriptsFolder = QE_App::AppFolder();
	fScriptsFolder.AddComponent("scripts");
	OpenToolkitModules();
	if (State() != nullptr) {
		LuaStateLock lock;
		OpenVanuModule(State());
	}
	fLayerRunner = new LayerRunner(*this);
	fPreviousRunner = SetLayerScriptRunner(fLayerRunner);
}

ScriptManager::~ScriptManager()
{
	SaveScriptPrefs();
	// Layer scripts end with the state: nothing runs them here any more.
	if (GetLayerScriptRunner() == fLayerRunner)
		SetLayerScriptRunner(fPreviousRunner);
	delete fLayerRunner;
	delete fOwnStore;
}

MenuScript*
ScriptManager::MenuScriptAt(int index) const
{
	if (index < 0 || index >= fMenuScripts.Count())
		return nullptr;
	return static_cast<MenuScript*>(fMenuScripts.GetItem(index));
}

ToolScript*
ScriptManager::ToolScriptAt(int index) const
{
	if (index < 0 || index >= fToolScripts.Count())
		return nullptr;
	return static_cast<ToolScript*>(fToolScripts.GetItem(index));
}

void
ScriptManager::SetScriptsFolder(const char* folder)
{
	fScriptsFolder = QE_Path(folder != nullptr ? folder : "");
}

QE_Message&
ScriptManager::PrefsStore()
{
	if (QE_App* app = Application())
		return app->UserSettings();
	if (fOwnStore == nullptr)
		fOwnStore = new QE_Message;
	return *fOwnStore;
}

void
ScriptManager::ReloadScripts()
{
	SaveScriptPrefs();
	LoadUtilityScripts();
	LoadMenuScripts();
	LoadToolScripts();
	ScriptPrefs prefs(&PrefsStore());
	for (int i = 0; i < fMenuScripts.Count(); i++)
		MenuScriptAt(i)->LoadPrefs(prefs);
	for (int i = 0; i < fToolScripts.Count(); i++)
		ToolScriptAt(i)->LoadPrefs(prefs);
}

void
ScriptManager::SaveScriptPrefs()
{
	ScriptPrefs prefs(&PrefsStore());
	for (int i = fMenuScripts.Count() - 1; i >= 0; i--) {
		MenuScript* script = static_cast<MenuScript*>(fMenuScripts.RemoveAt(i));
		script->SavePrefs(prefs);
		delete script;
	}
	for (int i = fToolScripts.Count() - 1; i >= 0; i--) {
		ToolScript* script = static_cast<ToolScript*>(fToolScripts.RemoveAt(i));
		script->SavePrefs(prefs);
		delete script;
	}
}

void
ScriptManager::LoadUtilityScripts()
{
	QE_Path folder(fScriptsFolder);
	folder.AddComponent("utility");
	for (const std::string& name : SortedEntries(folder.CStr())) {
		if (HasLuaExtension(name))
			RunFile(Entry(folder, name).CStr());
	}
}

void
ScriptManager::LoadMenuScripts()
{
	QE_Path folder(fScriptsFolder);
	folder.AddComponent("menu");
	for (const std::string& name : SortedEntries(folder.CStr())) {
		QE_Path path = Entry(folder, name);
		if (HasLuaExtension(name)) {
			if (MenuScript* script = LoadMenuScript(path.CStr()))
				fMenuScripts.Add(script);
		} else {
			LoadMenuFolder(path.CStr());
		}
	}
}

void
ScriptManager::LoadMenuFolder(const char* path)
{
	if (path == nullptr)
		return;
	QE_Path folder(path);
	// The leaf name: the text after the last separator that is not the end.
	QE_String trimmed(path);
	while (trimmed.Length() > 1 && (trimmed.CharAt(trimmed.Length() - 1) == '/'
			|| trimmed.CharAt(trimmed.Length() - 1) == '\\'))
		trimmed = trimmed.Left(trimmed.Length() - 1);
	QE_String submenu = QE_Path(trimmed).LeafName();
	if (submenu.IsEmpty())
		submenu = trimmed;
	submenu.RemoveChar('/');
	submenu.RemoveChar('\\');
	// Only the scripts directly inside make items: submenus are one level deep.
	for (const std::string& name : SortedEntries(path)) {
		if (!HasLuaExtension(name))
			continue;
		if (MenuScript* script = LoadMenuScript(Entry(folder, name).CStr())) {
			script->fSubmenu = submenu;
			fMenuScripts.Add(script);
		}
	}
}

// Runs the file with the global ScriptName cleared first, so that a file
// declaring none is reported rather than taking the name of the file before
// it; then the name it declared, or false (said in red) without one.
static bool
RunScriptFile(ScriptManager& manager, const char* path, QE_String& scriptName)
{
	if (lua_State* state = manager.State()) {
		LuaStateLock lock;
		lua_pushnil(state);
		lua_setglobal(state, "ScriptName");
	}
	if (manager.RunFile(path) != 0)
		return false;
	manager.SaveTop();
	bool found = manager.GetGlobalString("ScriptName", scriptName) == 0;
	manager.RestoreTop();
	if (!found) {
		QE_String message = QE_Path(path).LeafName();
		message.Append(": ScriptName not found");
		PrintToConsole(message.CStr(), ScriptErrorColor());
	}
	return found;
}

// Runs the file and makes the script object named by its ScriptName; null
// when the file failed, named no script or its texts did not load.
template <typename Script>
static Script*
LoadScriptObject(ScriptManager& manager, const char* path)
{
	QE_String scriptName;
	if (path == nullptr || !RunScriptFile(manager, path, scriptName))
		return nullptr;
	Script* script = new Script(&manager);
	script->fPath = QE_Path(path);
	manager.SaveTop();
	int status = script->LoadInfo(scriptName.CStr());
	manager.RestoreTop();
	if (status != 0) {
		delete script;
		return nullptr;
	}
	return script;
}

MenuScript*
ScriptManager::LoadMenuScript(const char* path)
{
	return LoadScriptObject<MenuScript>(*this, path);
}

ToolScript*
ScriptManager::LoadToolScript(const char* path)
{
	ToolScript* script = LoadScriptObject<ToolScript>(*this, path);
	if (script == nullptr)
		return nullptr;

	// The icon and the cursor sit beside the script: base.png, base_cursor.png.
	QE_String base(path);
	if (base.FindLast('.') >= 0)
		base = base.LeftOfLast('.');
	QE_Path icon(base);
	icon.Append(".png");
	LoadImage(icon, &script->fIcon, 0);	// a missing picture is no error
	QE_Path cursor(base);
	cursor.Append("_cursor.png");
	if (LoadImage(cursor, &script->fCursorImage, 0) == 0 && script->fCursorImage.Depth() == 32) {
		QE_PixelBuffer& image = script->fCursorImage;
		std::vector<uint32_t> pixels(size_t(image.Width()) * size_t(image.Height()));
		for (int y = 0; y < image.Height(); y++) {
			for (int x = 0; x < image.Width(); x++) {
				uint32_t value;
				std::memcpy(&value, image.PixelAddress(x, y), sizeof value);
				pixels[size_t(y) * size_t(image.Width()) + size_t(x)] = value;
			}
		}
		script->fCursor = new QE_Cursor(pixels.data(), image.Width(), image.Height(), 1, 1);
	}
	return script;
}

// A read of the toolbox list that failed on damage, such as a NUL byte of a
// list cut short or zero-filled by an interrupted write, has ended the list;
// the stream's error names the line.
static void
ReportDamagedList(const QE_Stream& list)
{
	if (list.ErrorMessage().IsEmpty())
		return;
	QE_String message("_tool_list.txt: ");
	message.Append(list.ErrorMessage());
	PrintToConsole(message.CStr(), ScriptErrorColor());
}

// The toolbox list, a stream of white-space separated words; command words
// are compared lower-cased.
void
ScriptManager::LoadToolScripts()
{
	QE_Path folder(fScriptsFolder);
	folder.AddComponent("tool");
	QE_Path listPath(folder);
	listPath.AddComponent("_tool_list.txt");

	QE_String group;
	rgb_color color = WidgetFill;
	QE_FileStream list;
	if (list.Open(listPath.CStr(), true) == 0 && !list.AtEnd()) {
		QE_String word;
		while (list.ReadWord(word)) {
			word.ToLower();
			if (word == "tool" || word == "button") {
				bool button = word == "button";
				QE_String name;
				QE_String key;
				if (!list.ReadWord(name) || !list.ReadWord(key))
					break;
				QE_Path path(folder);
				QE_String file(name);
				file.Append(".lua");
				path.AddComponent(file);
				ToolScript* tool = LoadToolScript(path.CStr());
				if (tool == nullptr)
					continue;
				tool->fGroup = group;
				tool->fButton = button;
				tool->fColor = button ? ScaledColor(color, 0.7f) : color;
				// One character is the shortcut; "-" and longer words ("none") give none.
				if (key.Length() == 1 && key != "-") {
					key.ToLower();
					tool->fShortcut = uint8_t(key.CharAt(0));
				}
				fToolScripts.Add(tool);
			} else if (word == "spacer") {
				ToolScript* spacer = new ToolScript(this);
				spacer->fSpacer = true;
				spacer->fGroup = group;
				spacer->fColor = color;
				fToolScripts.Add(spacer);
			} else if (word == "group") {
				if (!list.ReadWord(group))
					break;
			} else if (word == "color") {
				int32_t values[4];
				bool read = true;
				for (int i = 0; i < 4 && read; i++)
					read = list.ReadInt(values[i]);
				rgb_color chosen = WidgetFill;
				if (read) {
					chosen = rgb_color{uint8_t(std::clamp(values[0], 0, 255)),
						uint8_t(std::clamp(values[1], 0, 255)),
						uint8_t(std::clamp(values[2], 0, 255)),
						uint8_t(std::clamp(values[3], 0, 255))};
				}
				color = ScaledColor(chosen, 1.1f);
			}
			// Any other word is passed over.
		}
		ReportDamagedList(list);
	}
	list.Close();

	// Every script the list did not name goes to the group "Other". Paths are
	// built the same way as above, so a listed tool is found again exactly.
	for (const std::string& name : SortedEntries(folder.CStr())) {
		if (!HasLuaExtension(name))
			continue;
		QE_Path path = Entry(folder, name);
		bool listed = false;
		for (int i = 0; i < fToolScripts.Count() && !listed; i++)
			listed = ToolScriptAt(i)->fPath == path;
		if (listed)
			continue;
		if (ToolScript* tool = LoadToolScript(path.CStr())) {
			tool->fGroup.Set("Other");
			tool->fColor = WidgetFill;
			fToolScripts.Add(tool);
		}
	}
}
