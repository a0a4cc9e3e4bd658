// The bridge's part of saving a large project: the content mark, the atomic
// write and the marks file around it, over a shell held in memory.

import { bench, describe, vi } from "vitest";

vi.mock("./transport", () => ({ invoke: vi.fn(), listen: vi.fn() }));

import { invoke } from "./transport";
import { createFakeShell } from "./fakeShell";
import { hostWriteToPath } from "./files";

const PATH = "/home/u/Large.qlmr";
// About the size of a 250,000-word project file.
const text = JSON.stringify(
  { version: 2, notes: Array.from({ length: 1500 }, (_, i) => `<p>${"the rain fell on harbour lanterns ".repeat(49)}${i}</p>`) },
  null,
  2,
);

const shell = createFakeShell();
shell.commands.set("save_file_atomic", (a) => (shell.files.set(String(a.path), String(a.content)), null));
vi.mocked(invoke).mockImplementation(shell.invoke);
let n = 0;

describe(`writing a ${(text.length / 1_048_576).toFixed(1)} MB project file`, () => {
  bench("hostWriteToPath: mark, write, record", async () => {
    // A different text each time, as every save after an edit is.
    await hostWriteToPath(`${text}${n++}`, PATH);
  });
});
