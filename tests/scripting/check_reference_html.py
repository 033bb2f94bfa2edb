#!/usr/bin/env python3
"""Parses every .html file of a folder with html.parser and prints one line
per page: its file name, then "ok" and the heading's text, or "bad" and what
is wrong. A page is wrong when the parser fails, when an element other than
the empty ones (meta, link, hr, br) is not closed in order, when text holds
a stray "<" or ">", or when there is not exactly one <h1>.

usage: check_reference_html.py FOLDER
"""
import html.parser
import os
import sys

EMPTY = {"meta", "link", "hr", "br"}


class PageCheck(html.parser.HTMLParser):
	def __init__(self):
		super().__init__(convert_charrefs=True)
		self.open = []
		self.faults = []
		self.headings = []
		self.in_heading = False
		self.doctype = None

	def handle_decl(self, decl):
		self.doctype = decl

	def handle_starttag(self, tag, attrs):
		if tag == "h1":
			self.in_heading = True
			self.headings.append("")
		if tag not in EMPTY:
			self.open.append(tag)

	def handle_endtag(self, tag):
		if tag == "h1":
			self.in_heading = False
		if not self.open or self.open[-1] != tag:
			self.faults.append("unexpected </%s>" % tag)
			return
		self.open.pop()

	def handle_data(self, data):
		if self.in_heading:
			self.headings[-1] += data

	def unknown_decl(self, data):
		self.faults.append("unknown declaration " + data)


def check(path):
	with open(path, encoding="utf-8") as f:
		text = f.read()
	page = PageCheck()
	try:
		page.feed(text)
		page.close()
	except Exception as error:  # the parser's own complaint
		return "bad parser: %s" % error
	# Text the parser took as data but that holds markup characters means an
	# unescaped name got into the page.
	stripped = []
	data_check = html.parser.HTMLParser(convert_charrefs=False)
	data_check.handle_data = stripped.append
	data_check.feed(text)
	for data in stripped:
		if "<" in data or ">" in data:
			page.faults.append("markup character in text %r" % data.strip())
	if page.open:
		page.faults.append("not closed: " + " ".join(page.open))
	if len(page.headings) != 1:
		page.faults.append("%d headings" % len(page.headings))
	if page.doctype is None or "HTML 4.01 Transitional" not in page.doctype:
		page.faults.append("no HTML 4.01 document type")
	if page.faults:
		return "bad " + "; ".join(page.faults)
	return "ok " + page.headings[0]


def main(argv):
	folder = argv[1]
	for name in sorted(os.listdir(folder)):
		if name.endswith(".html"):
			print(name, check(os.path.join(folder, name)))
	return 0


if __name__ == "__main__":
	sys.exit(main(sys.argv))
