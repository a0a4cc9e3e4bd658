// The script writers: Fountain, Final Draft and typewriter plain text.

export { compileFountain, fountainLine } from "./compileFountain";
export { compileFdx } from "./compileFdx";
export { compileScriptTxt, SCRIPT_TEXT_COLS } from "./compileScriptTxt";
