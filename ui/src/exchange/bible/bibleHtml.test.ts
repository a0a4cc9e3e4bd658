import { describe, expect, it } from "vitest";
import { bibleFixture } from "../testing/bibleFixture";
import { buildBibleHtml } from "./bibleHtml";
import { selectAllOptions } from "./bibleSections";

describe("the printed bible", () => {
  it("has the story's title, a cover and the overview without a page break before it", () => {
    const data = bibleFixture();
    const html = buildBibleHtml(data, selectAllOptions(data));
    expect(html).toContain("<title>Salt &amp; Iron: Story Bible</title>");
    expect(html).toContain(
      '<div class="cover"><h1>Salt &amp; Iron</h1><p class="sub">Story Bible</p><p>Generated 27 December 2026</p></div>',
    );
    expect(html).toContain('<div class="section first"><h2>Story Overview</h2>');
    expect(html).toContain('<h4 class="beat">1. Arrival<span class="tag draft">draft</span></h4>');
    expect(html).toContain("<h2>The Compass</h2>");
    expect(html).toContain('<h3>Lighthouse</h3><p class="empty">No profile data.</p>');
  });

  it.each([
    ["story-questions", { storyQuestions: [] }, "No story questions."],
    ["plants-payoffs", {}, "No plants or payoffs."],
    ["knowledge", {}, "No knowledge items."],
    ["relationships", {}, "No relationships defined."],
    ["notes", {}, "No notes."],
  ] as const)("says when %s is empty", (section, over, text) => {
    expect(buildBibleHtml(bibleFixture(over), { sections: [section] })).toContain(`<p class="empty">${text}</p>`);
  });

  it("writes every name and note as text, with no script but the print call", () => {
    const evil = '<img src=x onerror="alert(1)"><script>alert(2)</script>';
    const data = bibleFixture({
      storyName: evil,
      allChars: [evil],
      charNotes: { [evil]: `<p>${evil.replace(/</g, "&lt;")}</p>` },
      stickyNotes: [{ text: evil, done: false }],
    });
    const html = buildBibleHtml(data, selectAllOptions(data));
    expect(html).not.toMatch(/<img|onerror="|<script>alert/);
    expect(html.match(/<script>/g)).toHaveLength(1);
    expect(html).toContain("&lt;img src=x onerror=&quot;alert(1)&quot;&gt;");
  });
});
