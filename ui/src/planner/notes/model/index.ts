// The Notes panel's pure parts: which notes it lists and how it counts them,
// and the editor's changes to one note.

export * from "./noteListing";
export * from "./noteFields";
export * from "./arcChoices";
export { applyStemLook, type StemLook } from "../../stems/model";
