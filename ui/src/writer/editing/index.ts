// What every prose pane of the Beat Writer edits with: the pending hand-back
// of its prose to the card, the helpers over its editable element, and what
// typed punctuation becomes.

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
export { typedPunctuation, type KeyPress, type TypedReplacement, type PunctuationContext } from "./typedPunctuation";
export { pasteProse } from "./pasteProse";
