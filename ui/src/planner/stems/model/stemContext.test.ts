// @vitest-environment jsdom
import { describe, expect, it } from "vitest";
import { stemContext } from "./stemContext";

const marked = '<p>She waited.</p><p>Then <span class="beat-marker" data-bm-id="pn-1">the door gave</span> at last.</p>';

describe("the writing around a stem", () => {
  it.each([
    ["split at its marker, blocks ending in line breaks", marked, "pn-1", "whatever", ["She waited.\nThen ", "the door gave", " at last."]],
    [
      "found by its words across marks and case",
      "<p>It was late. The DOOR, gave way.</p>",
      "pn-2",
      "the door gave",
      ["It was late. ", "The DOOR, gave", " way."],
    ],
    [
      "with an apostrophe the stem leaves out, and its closing marks",
      "<p>“We don’t go back.” Then</p>",
      "pn-3",
      "we dont go back",
      ["“", "We don’t go back.”", " Then"],
    ],
    ["with no-break spaces and a line break", "<p>One&nbsp;two<br>three four</p>", "pn-4", "two three", ["One ", "two\nthree", " four"]],
  ])("%s", (_, prose, id, text, [before, line, after]) => {
    expect(stemContext(prose, id, text)).toEqual({ before, line, after });
  });

  it.each([
    ["words that are not there", "<p>Nothing like it.</p>", "the door gave"],
    ["no prose at all", null, "the door gave"],
    ["a stem with no words", "<p>Text.</p>", "…"],
  ])("gives nothing for %s", (_, prose, text) => {
    expect(stemContext(prose, "pn-9", text)).toBeNull();
  });
});
