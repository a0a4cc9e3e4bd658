import { describe, expect, it } from "vitest";
import { BOOK_PAGE_TEXT, runBookPage } from "./runBookPage";

type Take = () => Promise<unknown>;

async function run(inApp: boolean, takeHtml: Take) {
  const lines: string[] = [];
  const written: string[] = [];
  let takes = 0;
  await runBookPage({
    inApp,
    takeHtml: () => {
      takes += 1;
      return takeHtml();
    },
    showLine: (text) => lines.push(text),
    replaceDocument: (html) => written.push(html),
  });
  return { lines, written, takes };
}

describe("runBookPage", () => {
  it.each<[string, boolean, Take, string[], string[], number]>([
    ["outside the app", false, () => Promise.resolve("<p/>"), [BOOK_PAGE_TEXT.outsideApp], [], 0],
    ["when no book is waiting", true, () => Promise.reject("No book is waiting."), [BOOK_PAGE_TEXT.failed], [], 1],
    ["when the answer is not a document", true, () => Promise.resolve(null), [BOOK_PAGE_TEXT.failed], [], 1],
    ["with a waiting book", true, () => Promise.resolve("<html>book</html>"), [], ["<html>book</html>"], 1],
  ])("%s", async (_label, inApp, take, lines, written, takes) => {
    expect(await run(inApp, take)).toEqual({ lines, written, takes });
  });
});
