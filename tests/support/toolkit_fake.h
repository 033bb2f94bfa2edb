// tests/support/toolkit_fake.h: ToolkitFake, a string table and colour scheme
// that answer from what the test put in, installed while the object lives.
#pragma once

#include <map>
#include <string>

#include "lib_vanu/vanu_seams.h"

class ToolkitFake : public VanuToolkit {
public:
	ToolkitFake() : fPrevious(SetToolkit(this)) {}
	~ToolkitFake() override { SetToolkit(fPrevious); }

	void GetString(int id, const char* defaultText, QE_String& text) override
	{
		auto found = fStrings.find(id);
		if (found == fStrings.end())
			found = fStrings.emplace(id, defaultText).first;	// added with the default
		text.Set(found->second.c_str());
	}
	bool SchemeColor(const char*, rgb_color&) override { return false; }

	std::map<int, std::string> fStrings;

private:
	VanuToolkit* fPrevious = nullptr;	// not owned
};
