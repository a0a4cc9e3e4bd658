// @vitest-environment jsdom
import { afterEach, describe, expect, it, vi } from "vitest";
import { pasteProse } from "./pasteProse";

function clipboard(html: string, text: string): DataTransfer {
  return { getData: (type: string) => (type === "text/html" ? html : type === "text/plain" ? text : "") } as DataTransfer;
}

describe("a paste into a prose pane", () => {
  afterEach(() => vi.restoreAllMocks());

  it.each([
    { name: "HTML is cleaned before it goes in", html: '<p style="font-family:Arial">One <script>x</script>line</p>', text: "One line" },
    { name: "plain text goes in as text", html: "", text: "Just words" },
  ])("$name", ({ html, text }) => {
    const exec = vi.fn(() => true);
    Object.defineProperty(document, "execCommand", { value: exec, configurable: true });
    pasteProse(document.createElement("div"), clipboard(html, text), false);
    const [command, , value] = exec.mock.calls[0] as unknown as [string, boolean, string];
    expect(command).toBe(html ? "insertHTML" : "insertText");
    if (html) expect(value).not.toMatch(/script|font-family/);
    else expect(value).toBe(text);
  });

  it("in a script, straightens punctuation and makes a line in capitals a cue; in prose, leaves both", () => {
    Object.defineProperty(document, "execCommand", { value: () => true, configurable: true });
    const pasted = (scriptLike: boolean) => {
      const root = document.createElement("div");
      root.innerHTML = "<p>JOHN</p><p>“Wait…”</p>";
      pasteProse(root, clipboard("", ""), scriptLike);
      return [...root.querySelectorAll("p")].map((p) => [p.className, p.textContent]);
    };
    expect(pasted(true)).toEqual([
      ["s-char", "JOHN"],
      ["", '"Wait..."'],
    ]);
    expect(pasted(false)).toEqual([
      ["", "JOHN"],
      ["", "“Wait…”"],
    ]);
  });
});
