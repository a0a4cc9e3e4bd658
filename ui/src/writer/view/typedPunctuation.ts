// Typed punctuation lives with the editing pieces both panes share.
export { typedPunctuation, type KeyPress, type TypedReplacement, type PunctuationContext } from "../editing/typedPunctuation";
