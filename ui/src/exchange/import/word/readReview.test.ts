import { describe, expect, it } from "vitest";
import { readReview } from "./readReview";
import { commentsXml, del, ins, markDeleted, p, r, reviewDocx, scene } from "./reviewTesting";

const A = "0a1b2c3d-0000-4000-8000-00000000000a";
const B = "0a1b2c3d-0000-4000-8000-00000000000b";

describe("reading an edited review copy", () => {
  it("maps each bookmark to its beat and keeps text outside every bookmark apart", () => {
    const body = p(r("MY BOOK")) + scene(A, 1, [r("First line."), r("Second line.")]) + scene(B, 2, [r("Other scene.")]) + p(r("THE END"));
    const review = readReview(reviewDocx(body, { exportId: "exp-1" }));
    expect(review.exportId).toBe("exp-1");
    expect(review.beats.map((b) => [b.id, b.returned])).toEqual([
      [A, ["First line.", "Second line."]],
      [B, ["Other scene."]],
    ]);
    expect(review.loose?.returned).toEqual(["MY BOOK", "THE END"]);
  });

  it("gives no export id when the copy has no custom property", () => {
    expect(readReview(reviewDocx(scene(A, 1, [r("x")]))).exportId).toBeNull();
  });

  it("sorts text into sent and returned by its marks, with each revision's author", () => {
    const body = scene(A, 1, [r("She ") + del("Ed Nell", "ran") + ins("Ann Bright", r("walked")) + r(" home.")]);
    const comments = commentsXml([{ id: "5", author: "Cal Dunn", text: "Why walk?" }]);
    const review = readReview(reviewDocx(body, { comments }));
    const [beat] = review.beats;
    expect(beat.sent).toEqual(["She ran home."]);
    expect(beat.returned).toEqual(["She walked home."]);
    expect(beat.revisions).toEqual([
      { kind: "del", author: "Ed Nell", date: "2026-01-02T10:00:00Z", text: "ran" },
      { kind: "ins", author: "Ann Bright", date: "2026-01-02T10:00:00Z", text: "walked" },
    ]);
    expect(beat.paragraphs[0].map((run) => [run.kind, run.text, run.author])).toEqual([
      ["same", "She ", ""],
      ["del", "ran", "Ed Nell"],
      ["ins", "walked", "Ann Bright"],
      ["same", " home.", ""],
    ]);
    // The comment is not anchored in the text, so its author is not among those who came back.
    expect(review.authors).toEqual(["Ann Bright", "Ed Nell"]);
  });

  it("joins a paragraph whose mark was deleted to the next one, while the sent text keeps both", () => {
    const body = scene(A, 1, [markDeleted("Ed") + r("It was late. "), r("The door opened.")]);
    const review = readReview(reviewDocx(body));
    const [beat] = review.beats;
    expect(beat.sent).toEqual(["It was late.", "The door opened."]);
    expect(beat.returned).toEqual(["It was late. The door opened."]);
    expect(beat.paragraphs.map((para) => para.map((run) => run.text).join(""))).toEqual(["It was late. The door opened."]);
    expect(review.authors).toEqual(["Ed"]);
  });

  it("anchors a comment on the text of its range, else on its paragraph", () => {
    const body = scene(A, 1, [
      r("The ") + '<w:commentRangeStart w:id="1"/>' + r("old house") + '<w:commentRangeEnd w:id="1"/>' + r(" stood."),
      r("Quiet.") + '<w:commentRangeStart w:id="2"/><w:commentRangeEnd w:id="2"/>',
    ]);
    const comments = commentsXml([
      { id: "1", author: "Cal", text: "Which house?" },
      { id: "2", author: "Cal", text: "Too short." },
    ]);
    const review = readReview(reviewDocx(body, { comments }));
    expect(review.beats[0].comments.map((c) => [c.text, c.anchor])).toEqual([
      ["Which house?", "old house"],
      ["Too short.", "Quiet."],
    ]);
    expect(review.authors).toEqual(["Cal"]);
  });

  it.each([
    ["bold on", "<w:b/>", { b: true, i: false, u: false }],
    ["bold off by value", '<w:b w:val="0"/>', { b: false, i: false, u: false }],
    ["italics", "<w:i/>", { b: false, i: true, u: false }],
    ["underline none", '<w:u w:val="none"/>', { b: false, i: false, u: false }],
    ["single underline", '<w:u w:val="single"/>', { b: false, i: false, u: true }],
  ])("reads %s from a run's properties, reset at the next run", (_what, props, look) => {
    const body = scene(A, 1, [`<w:r><w:rPr>${props}</w:rPr><w:t>Styled</w:t></w:r>${r(" plain")}`]);
    const runs = readReview(reviewDocx(body)).beats[0].paragraphs[0];
    const lookOf = (text: string) => {
      const run = runs.find((x) => x.text.includes(text))!;
      return { b: run.b, i: run.i, u: run.u };
    };
    expect(lookOf("Styled")).toEqual(look);
    expect(lookOf("plain")).toEqual({ b: false, i: false, u: false });
  });

  it("reads a moved passage as deleted where it was and inserted where it went", () => {
    const moved = (tag: string, text: string) => `<w:${tag} w:id="4" w:author="Ed" w:date="d">${r(text)}</w:${tag}>`;
    const body = scene(A, 1, [moved("moveFrom", "At last. ") + r("She slept."), r("Morning came.") + moved("moveTo", " At last.")]);
    const [beat] = readReview(reviewDocx(body)).beats;
    expect(beat.sent).toEqual(["At last. She slept.", "Morning came."]);
    expect(beat.returned).toEqual(["She slept.", "Morning came. At last."]);
    expect(beat.revisions.map((x) => x.kind)).toEqual(["del", "ins"]);
  });

  it("leaves out bookmarks that name no beat", () => {
    const body = `<w:p><w:bookmarkStart w:id="1" w:name="_Toc123"/>${r("Contents")}<w:bookmarkEnd w:id="1"/></w:p>`;
    const review = readReview(reviewDocx(body));
    expect(review.beats).toEqual([]);
    expect(review.loose?.returned).toEqual(["Contents"]);
  });
});
