import { describe, expect, it } from "vitest";
import { contentText, prunedText, textHash, valueText } from "./hashes";

describe("textHash", () => {
  it.each([
    ["abc", "375fut"],
    ["", (5381).toString(36)],
  ])("hashes %j to %s", (text, hash) => {
    expect(textHash(text)).toBe(hash);
  });

  it("stays an unsigned 32-bit number on long texts", () => {
    const h = parseInt(textHash("x".repeat(10_000) + "\u{1F600}"), 36);
    expect(h).toBeGreaterThanOrEqual(0);
    expect(h).toBeLessThan(2 ** 32);
  });
});

describe("canonical texts", () => {
  it.each([
    ["an absent value", undefined, "null"],
    ["members in another order", { b: 1, a: [{ d: 1, c: 2 }] }, '{"a":[{"c":2,"d":1}],"b":1}'],
  ])("value text of %s", (_, value, text) => {
    expect(valueText(value)).toBe(text);
  });

  it("content texts ignore where an item sits", () => {
    const here = {
      id: "sq-1",
      text: "Who wrote the letter?",
      raisedAt: 3,
      cardUid: "u-3",
      boardId: "b1",
      stages: [4],
      arcNotes: { 0: "a", 2: "b" },
    };
    const there = {
      text: "Who wrote the letter?",
      id: "sq-1",
      raisedAt: 9,
      cardUid: "u-9",
      boardId: "b2",
      stages: [11, 12],
      arcNotes: { 5: "a", 7: "b" },
    };
    expect(contentText(here)).toBe(contentText(there));
    expect(contentText({ ...there, text: "Who burnt it?" })).not.toBe(contentText(here));
  });

  it("a number-keyed object reads as the list it stands for", () => {
    expect(contentText({ 10: "c", 2: "b", 1: "a" })).toBe('["a","b","c"]');
    expect(contentText({})).toBe("{}");
  });

  it("pruned texts drop nulls and empty lists at every depth", () => {
    expect(prunedText({ b: null, a: [], c: { e: [], d: 1 }, f: [null] })).toBe('{"c":{"d":1},"f":[null]}');
  });

  it("a member named __proto__ stays a member", () => {
    const value = JSON.parse('{"__proto__": {"x": 1}, "a": 2}') as unknown;
    expect(prunedText(value)).toBe('{"__proto__":{"x":1},"a":2}');
    expect(valueText(value)).toBe('{"__proto__":{"x":1},"a":2}');
  });
});
