import { describe, expect, it } from "vitest";
import { nameList, sentenceCase, sentenceCaseWithNames, smartQuotes, stripChapterNumbering, titleCase } from "./titleTransforms";

describe("stripChapterNumbering", () => {
  it.each([
    ["Chapter 12: The Storm", "The Storm"],
    ["3. Arrival", "Arrival"],
    ["(4) Night", "Night"],
    ["ch. [2] - The Long Road", "The Long Road"],
    ["Part 2 — Return", "Return"],
    ["Scene 5 Dawn", "Dawn"],
    ["12 Angry Men", "12 Angry Men"],
    ["Chapter 7", "Chapter 7"],
    ["Chapter 7:", "Chapter 7:"],
    ["Charlie 3. Days", "Charlie 3. Days"],
    ["12", "12"],
  ])("%s → %s", (input, output) => {
    expect(stripChapterNumbering(input)).toBe(output);
  });
});

describe("sentenceCase and titleCase", () => {
  it.each<[(t: string) => string, string, string]>([
    [sentenceCase, "THE END. it begins", "The end. It begins"],
    [sentenceCase, "what i saw", "What I saw"],
    [sentenceCase, "  leading spaces! and more", "  Leading spaces! And more"],
    [sentenceCase, "émile arrives", "émile arrives"],
    [titleCase, "the lord of the rings", "The Lord of the Rings"],
    [titleCase, "what it is for", "What It Is For"],
    [titleCase, "the fall of the house", "The Fall of the House"],
    [titleCase, "war and  peace, of course", "War and  Peace, of Course"],
  ])("%#: %s", (f, input, output) => {
    expect(f(input)).toBe(output);
  });
});

describe("sentenceCaseWithNames", () => {
  const names = nameList(["Anna Grey", " Bo ", "X"], ["Harbour Inn"]);

  it("keeps each name whole and by its first word, drops short ones, longest first", () => {
    expect(names).toEqual(["Harbour Inn", "Anna Grey", "Anna", "Bo"]);
  });

  it.each([
    ["anna meets grey", "ANNA meets grey"],
    ["anna grey arrives", "ANNA GREY arrives"],
    ["at the harbour inn. annabel waits", "At the HARBOUR INN. Annabel waits"],
  ])("%s → %s", (input, output) => {
    expect(sentenceCaseWithNames(input, names)).toBe(output);
  });

  it.each([
    ["meet dr. who (again)", ["Dr. Who"], "Meet DR. WHO (again)"],
    ["anne-marie and (bob) wait", ["Anne-Marie", "(Bob)"], "ANNE-MARIE and (BOB) wait"],
    ["zo meets zoë", ["Zo"], "ZO meets zoë"],
    ["ren met renée", ["Ren"], "REN met renée"],
  ])("matches names literally and as whole words in any script: %s", (input, names, output) => {
    expect(sentenceCaseWithNames(input, names)).toBe(output);
  });
});

describe("smartQuotes", () => {
  it.each([
    ['"Run," she said.', "“Run,” she said."],
    ["it's over", "it’s over"],
    ["('quoted')", "(‘quoted’)"],
    ["“already” curly", "“already” curly"],
    ["'90s", "‘90s"],
  ])("%s → %s", (input, output) => {
    expect(smartQuotes(input)).toBe(output);
  });
});
