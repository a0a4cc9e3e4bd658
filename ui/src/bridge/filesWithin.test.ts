import { beforeEach, describe, expect, it, vi } from "vitest";

vi.mock("./transport", () => ({ invoke: vi.fn(), listen: vi.fn() }));

import { invoke } from "./transport";
import { createFakeShell, type FakeShell } from "./fakeShell";
import { hostOpenTextWithin } from "./files";

let shell: FakeShell;

beforeEach(() => {
  shell = createFakeShell();
  vi.mocked(invoke).mockImplementation(shell.invoke);
});

const FILTER = { name: "Outline", extensions: ["opml"] };

describe("a file opened within a size", () => {
  it.each([
    ["under the size is read", "abc", 3, { kind: "text", name: "plan.opml", content: "abc" }],
    ["over the size is left unread", "abcd", 3, { kind: "too-large", name: "plan.opml" }],
  ])("%s", async (_, text, max, expected) => {
    shell.putFile("/u/plan.opml", text);
    shell.dialogAnswers.push("/u/plan.opml");
    expect(await hostOpenTextWithin(FILTER, max)).toEqual(expected);
    expect(shell.callsOf("plugin:fs|read_text_file").length).toBe(expected.kind === "text" ? 1 : 0);
  });

  it("answers null when cancelled and failed when the file cannot be looked at", async () => {
    expect(await hostOpenTextWithin(FILTER, 10)).toBeNull();
    shell.dialogAnswers.push("/u/gone.opml");
    expect(await hostOpenTextWithin(FILTER, 10)).toEqual({ kind: "failed", name: "gone.opml" });
  });
});
