// The script writers: Fountain, Final Draft and typewriter plain text.

export { compileFountain, fountainLine } from "./compileFountain";
export { compileFdx } from "./compileFdx";
export { compileScriptTxt, scriptTextLines, SCRIPT_TEXT_COLS } from "./compileScriptTxt";
