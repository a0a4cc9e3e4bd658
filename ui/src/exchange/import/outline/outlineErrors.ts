// A refusal of an outline, carrying the sentence the writer is shown.

export class OutlineError extends Error {}

export const NO_CONTENT = "No content found in the file.";
