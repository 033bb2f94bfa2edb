/*
 * Scans to the first blank outside double quotes, cuts the token there and writes the trimmed
 * remainder back into the caller's string, so repeated calls walk the line: `"a b" c` gives `a b`
 * and leaves `c`.
 */
#include "app/vanu_arguments.h"

static bool
IsBlank(char c)
{
	return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

QE_String
TakeNextArgument(QE_String& line)
{
	if (line.IsEmpty())
		return QE_String();

	bool inQuotes = false;
	int end = 0;
	for (; end < line.Length(); end++) {
		char c = line.CharAt(end);
		if (c == '"')
			inQuotes = !inQuotes;
		else if (!inQuotes && IsBlank(c))
			break;
	}

	QE_String token = line.Left(end);
	token.TrimLeading();
	token.TrimTrailing();
	// Quotes are blanked, not removed; the second trim drops them, along with blanks just inside
	// them.
	if (token.CharAt(0) == '"')
		token.SetCharAt(0, ' ');
	if (token.Length() > 0 && token.CharAt(token.Length() - 1) == '"')
		token.SetCharAt(token.Length() - 1, ' ');
	token.TrimLeading();
	token.TrimTrailing();

	QE_String rest = line.Substring(end, line.Length());
	rest.TrimLeading();
	rest.TrimTrailing();
	line = rest;
	return token;
}
