// Word Count: the board's words against its targets, today's writing and
// the word history the planner keeps for it.

export * from "./model";
export { onWordCountRequest, toggleWordCount } from "./wordCountRequests";
