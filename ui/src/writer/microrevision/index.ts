// Micro-Revision: a beat one sentence at a time, each sentence written back
// where it stands in the editor.

export { readEditorSentences, writeSentence, type EditorSentence } from "./editorSentences";
