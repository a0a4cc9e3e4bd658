// Lines shown during a sprint's break, one picked at random after each
// check-in. Plain data: a longer list can replace this one as it is.

export interface SprintQuote {
  readonly text: string;
  readonly author: string;
  readonly source: string;
}

const line = (text: string): SprintQuote => ({ text, author: "Quillmere", source: "" });

export const SPRINT_QUOTES: readonly SprintQuote[] = [
  line("A rough page can be mended. A blank one cannot."),
  line("The scene you are avoiding is usually the one the book needs."),
  line("Write the next sentence. Then the one after it."),
  line("Stop while you still know what happens next."),
  line("Nobody reads the first draft but you. Be brave in it."),
  line("Small sessions, kept often, finish long books."),
  line("Let the characters want something, and the pages follow."),
  line("Every chapter you finish makes the next one easier to see."),
  line("Doubt is part of the work, not a sign to stop it."),
  line("Rest your eyes, not your story."),
  line("A word count is a record of showing up."),
  line("The ending gets clearer the closer you write towards it."),
];
