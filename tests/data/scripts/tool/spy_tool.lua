-- Every entry point notes its call, and most send a message to the script
-- window through the interface it was given.
ScriptName = "SpyTool"
SpyTool = {}
trace = trace or {}
local function note(text) table.insert(trace, text) end
function SpyTool:UILabel() return "Spy" end
function SpyTool:LoadPrefs(prefs) note("LoadPrefs " .. prefs:GetInt("spy_tool_count", 0)) end
function SpyTool:SavePrefs(prefs) prefs:SetInt("spy_tool_count", 7) note("SavePrefs") end
function SpyTool:IsEnabled(si) note("IsEnabled") return false end
function SpyTool:Run(si) note("Run") si:UpdateUI() end
function SpyTool:OnMouseDown(si, event)
	note("OnMouseDown " .. event.pt.x .. "," .. event.pt.y .. " " .. tostring(event.shiftKey))
	VANU.Redraw()
end
function SpyTool:OnMouseMoved(si, event)
	note("OnMouseMoved " .. event.pt.x .. " from " .. event.startPt.x)
	si:NewKeyframe(10001)
end
function SpyTool:OnMouseUp(si, event) note("OnMouseUp") si:UpdateUI() end
function SpyTool:OnKeyDown(si, event) note("OnKeyDown " .. event.key .. " " .. event.keyCode) si:UpdateUI() end
function SpyTool:DrawMe(si, view) note("DrawMe " .. tostring(view == nil)) end
function SpyTool:DoLayout(si, layout) note("DoLayout " .. tostring(layout == nil)) end
function SpyTool:UpdateWidgets(si) note("UpdateWidgets") VANU.Redraw() end
function SpyTool:HandleMessage(si, view, msg) note("HandleMessage " .. msg) si:NewKeyframe(10063) end
