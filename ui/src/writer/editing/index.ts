// What every prose pane of the Beat Writer edits with: the pending hand-back
// of its prose to the card, and the helpers over its editable element.

export { HandBack, HAND_BACK_DELAY_MS, type HandBackHost } from "./handBack";
export {
  selectionIn,
  blockOf,
  textBeforeCaret,
  caretInGap,
  replaceBeforeCaret,
  insertGapAtCaret,
  editorText,
  editorIsBlank,
  setScriptClass,
  caretParagraph,
  caretAtParagraphEnd,
  caretToEnd,
} from "./editorDom";
