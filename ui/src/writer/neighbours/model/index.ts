export { DONE_CHIP_COLOR, PEEK_CHARS, peekChip, peekName, peekWords, type BeatPeek, type PeekSide } from "./beatPeek";
