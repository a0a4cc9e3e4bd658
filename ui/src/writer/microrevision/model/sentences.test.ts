import { describe, expect, it } from "vitest";
import { NO_TEXT, revisionSentences, splitLineSentences } from "./sentences";

const texts = (line: string) => splitLineSentences(line).map((s) => line.slice(s.start, s.end));
const words = (n: number) => Array.from({ length: n }, (_, i) => `w${i + 1}`).join(" ");

describe("splitting a line into sentences", () => {
  it.each([
    ["two plain sentences", "She ran. He stayed.", ["She ran.", "He stayed."]],
    ["each kind of ending mark", "Why? Go! Now… Then.", ["Why?", "Go!", "Now…", "Then."]],
    ["stops inside curly quotes do not end it", "“Stop. Don't.” she said.", ["“Stop. Don't.” she said."]],
    ["stops inside straight quotes do not end it", '"Stop. Now." she said. He left.', ['"Stop. Now." she said.', "He left."]],
    ["a stop not followed by space is no end", "It cost 3.50 at 9.15 today. Fine.", ["It cost 3.50 at 9.15 today.", "Fine."]],
    ["three dots end once, at the last", "Wait... what? Yes.", ["Wait...", "what?", "Yes."]],
    ["trailing text without a stop is a last sentence", "One. and then", ["One.", "and then"]],
    ["a stray closing quote does not go below zero", "He said” no. Then yes.", ["He said” no.", "Then yes."]],
    ["white space round each sentence is left out", "   First.    Second.   ", ["First.", "Second."]],
  ])("%s", (_name, line, expected) => {
    expect(texts(line)).toEqual(expected);
  });

  it("inside an open quote, a stop after the 50th word ends the sentence there", () => {
    const line = `“${words(55)}. ${words(3)}.`;
    expect(texts(line)).toEqual([`“${words(55)}.`, `${words(3)}.`]);
  });

  it("inside an open quote, a stop after the 10th word does not", () => {
    const line = `“${words(10)}. ${words(3)}.`;
    expect(texts(line)).toEqual([line]);
  });
});

describe("the sentences of a text", () => {
  it("keeps only lines longer than one character and splits each", () => {
    expect(revisionSentences("Chapter One\n\n  x  \nShe ran. He stayed.\n")).toEqual(["Chapter One", "She ran.", "He stayed."]);
  });

  it.each([[""], ["   \n \n"], ["a\nb"]])("no text at all gives the single placeholder (%j)", (text) => {
    expect(revisionSentences(text)).toEqual([NO_TEXT]);
  });
});
