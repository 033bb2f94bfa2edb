// Parses an SWF file with the npm packages swf-parser and swf-types (installed
// by ./test.sh into the folder given second) and prints its header, its
// ShowFrame count and its number of top-level tags as JSON. Any parse error,
// or a tag the parser could only keep as raw bytes, fails.
//     node swf_check_node.mjs FILE TOOLS_FOLDER
import fs from "fs";
import path from "path";
import { pathToFileURL } from "url";

const [file, tools] = process.argv.slice(2);
const load = (name) => import(pathToFileURL(path.join(tools, "node_modules", name, "lib",
	"index.mjs")).href);
const { parseSwf } = await load("swf-parser");
const { TagType } = await load("swf-types");

const movie = parseSwf(new Uint8Array(fs.readFileSync(file)));
let showFrames = 0;
const check = (tags, where) => {
	for (const tag of tags) {
		if (tag.type === TagType.Raw || tag.type === TagType.RawBody) {
			console.log(`a tag in ${where} did not parse`);
			process.exit(1);
		}
		if (tag.type === TagType.DefineSprite)
			check(tag.tags, `sprite ${tag.id}`);
	}
};
check(movie.tags, "the movie");
for (const tag of movie.tags) {
	if (tag.type === TagType.ShowFrame)
		showFrames++;
}
console.log(JSON.stringify({
	version: movie.header.swfVersion,
	xMax: movie.header.frameSize.xMax,
	frameRate: movie.header.frameRate.epsilons,
	frameCount: movie.header.frameCount,
	showFrames,
	tags: movie.tags.length,
}));
