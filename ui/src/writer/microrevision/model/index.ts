// Micro-Revision's pure parts: splitting prose into sentences and the pace
// of reading them.

export { splitLineSentences, revisionSentences, lineCounts, wordsIn, NO_TEXT, QUOTED_SENTENCE_WORDS, type SentenceSpan } from "./sentences";
export { sentenceDelayMs, clampWpm, WPM, SHORTEST_SENTENCE_MS } from "./pacing";
