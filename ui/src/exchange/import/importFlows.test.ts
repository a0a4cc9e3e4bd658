// @vitest-environment jsdom
import { describe, expect, it, vi } from "vitest";
import type { Board } from "../../planner/model";
import { NO_SCRIVX_MESSAGE, ScrivTooLargeError, type ScrivPackage } from "../../bridge";
import { ImportFlows, READING_SCRIV, type ImportDeps, type ImportSession } from "./importFlows";
import { SCRIV_UNREADABLE, SCRIVX_UNPARSED } from "./scrivener/binderModel";
import { dialogResult, FIRST_BOARDS, initialChoices } from "./scrivener/dialogModel";
import { scrivxOf } from "./scrivener/scrivTesting";
import type { CheckedText } from "./io/pickImportFile";
import { CHOOSE_SCRIPT, FILE_TOO_LARGE } from "./readImportFile";
import { OPML_UNREADABLE } from "./outline/readOpml";
import { NO_HEADINGS } from "./outline/readMarkdown";
import { NOT_FINAL_DRAFT } from "./script/readFdx";
import { SCRIPT_TOO_LARGE } from "./script/scriptModel";
import { NO_SCENES } from "./script/scriptPlan";

function world(picked: CheckedText | null, started = true) {
  const session = {
    newProjectFromBoards: vi.fn<ImportSession["newProjectFromBoards"]>(async () => started),
    showMessage: vi.fn<(text: string) => void>(),
  };
  const deps = {
    pickOutline: vi.fn(async () => picked),
    pickScript: vi.fn(async () => picked),
    readScrivPackage: vi.fn<ImportDeps["readScrivPackage"]>(async () => null),
    pause: async () => {},
    saveVersions: vi.fn<ImportDeps["saveVersions"]>(async () => {}),
    now: () => 1_700_000_000_000,
  };
  return { session, deps, flows: new ImportFlows(() => session, deps) };
}

const file = (name: string, content: string): CheckedText => ({ kind: "text", name, content });

const LAUGHS =
  '<?xml version="1.0"?><!DOCTYPE lolz [<!ENTITY lol "lol"><!ENTITY lol2 "&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;">' +
  '<!ENTITY lol3 "&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;">]>';
const EXTERNAL = '<?xml version="1.0"?><!DOCTYPE x [<!ENTITY xxe SYSTEM "file:///etc/passwd">]>';
const deep = (open: string, close: string, n: number) => open.repeat(n) + close.repeat(n);

// Hostile files, each with the sentence it must give; none may start a project or write a version.
const REFUSED: [string, "outline" | "script", CheckedText, string][] = [
  ["malformed OPML", "outline", file("a.opml", "<opml><body><outline text='x'></body></opml>"), OPML_UNREADABLE],
  ["billion laughs in OPML", "outline", file("a.opml", `${LAUGHS}<opml><body><outline text="&lol3;"/></body></opml>`), OPML_UNREADABLE],
  [
    "an external entity in OPML",
    "outline",
    file("a.opml", `${EXTERNAL}<opml><body><outline text="&xxe;"/></body></opml>`),
    OPML_UNREADABLE,
  ],
  [
    "OPML nested past any outline",
    "outline",
    file("a.opml", `<opml><body>${deep("<outline>", "</outline>", 5000)}</body></opml>`),
    OPML_UNREADABLE,
  ],
  ["Markdown without headings", "outline", file("a.md", "no headings at all"), NO_HEADINGS],
  ["an outline over the size", "outline", { kind: "too-large", name: "a.opml" }, FILE_TOO_LARGE],
  ["billion laughs in Final Draft", "script", file("a.fdx", `${LAUGHS}<FinalDraft><Content/></FinalDraft>`), NOT_FINAL_DRAFT],
  [
    "an external entity in Final Draft",
    "script",
    file("a.fdx", `${EXTERNAL}<FinalDraft><Content><Paragraph><Text>&xxe;</Text></Paragraph></Content></FinalDraft>`),
    NOT_FINAL_DRAFT,
  ],
  ["malformed Final Draft", "script", file("a.fdx", "<FinalDraft><Content><Paragraph></Content>"), NOT_FINAL_DRAFT],
  ["a script over the size", "script", { kind: "too-large", name: "a.fountain" }, FILE_TOO_LARGE],
  ["a script over the character limit", "script", file("a.fountain", "x".repeat(10_000_001)), SCRIPT_TOO_LARGE],
  ["a script of another kind", "script", file("a.txt", "INT. A - DAY"), CHOOSE_SCRIPT],
  ["a Fountain file of only control characters and notes", "script", file("a.fountain", "\uFEFF\u0001\u0002[[note]]/* gone */"), NO_SCENES],
];

describe("hostile files", () => {
  it.each(REFUSED)("%s gives its message and changes nothing", async (_, kind, picked, message) => {
    const { session, deps, flows } = world(picked);
    await (kind === "outline" ? flows.importOutline() : flows.importScript());
    expect(session.showMessage).toHaveBeenCalledWith(message);
    expect(session.newProjectFromBoards).not.toHaveBeenCalled();
    expect(deps.saveVersions).not.toHaveBeenCalled();
    expect(flows.summary()).toBeNull();
  });

  it("keeps script markup in an OPML note as text", async () => {
    const { session, flows } = world(
      file("a.opml", '<opml><body><outline text="A" _note="&lt;script&gt;alert(1)&lt;/script&gt;"/></body></opml>'),
    );
    await flows.importOutline();
    const [[boards]] = session.newProjectFromBoards.mock.calls;
    expect((boards[0].notes as string[])[0]).toBe("<p>&lt;script&gt;alert(1)&lt;/script&gt;</p>");
  });

  it("reads Fountain past a byte-order mark and control characters", async () => {
    const { flows } = world(file("a.fountain", "\uFEFFINT. KIT\u0007CHEN - NIGHT\r\n\r\nBOB\u0000\r\nHi.\r\n"));
    await flows.importScript();
    expect(flows.summary()?.read.plan.cards[0]).toMatchObject({ title: "Kitchen", chars: ["Bob"] });
  });
});

describe("the outline import", () => {
  const MD = file("my_book.md", "# One\n## A\nText of A\n## B\n# Two\n## C\nText of C");

  it("starts the new project and keeps each card's prose as an Imported version of its beat", async () => {
    const { session, deps, flows } = world(MD);
    await flows.importOutline();
    const [[boards, chars, places]] = session.newProjectFromBoards.mock.calls;
    expect([boards[0].name, chars, places]).toEqual(["my book", [], []]);
    const saved = deps.saveVersions.mock.calls.map(([id, list]) => [id, list]);
    expect(saved.map(([, list]) => list)).toEqual([
      [{ ts: 1_700_000_000_000, label: "Imported", html: "<p>Text of A</p>" }],
      [{ ts: 1_700_000_000_000, label: "Imported", html: "<p>Text of C</p>" }],
    ]);
    const notes = JSON.stringify((boards[0] as Board).stackNotes);
    for (const [id] of saved) expect(notes).toContain(`data-beat-id=\\"${id as string}\\"`);
  });

  it("writes no version when the unsaved-changes question is cancelled", async () => {
    const { deps, flows } = world(MD, false);
    await flows.importOutline();
    expect(deps.saveVersions).not.toHaveBeenCalled();
  });

  it("does nothing when the file dialog is cancelled", async () => {
    const { session, flows } = world(null);
    await flows.importOutline();
    expect(session.showMessage).not.toHaveBeenCalled();
    expect(session.newProjectFromBoards).not.toHaveBeenCalled();
  });
});

describe("the script import", () => {
  const FOUNTAIN = file("ferry.fountain", "INT. KITCHEN - NIGHT\n\nBOB\nHi.\n\nEXT. PIER - DAY\n\nANN\nBye.");

  it("shows the summary first and builds the board with its speakers and places on Build Project", async () => {
    const { session, flows } = world(FOUNTAIN);
    await flows.importScript();
    expect(flows.summary()?.text).toMatchObject({ heading: "Import Script", fileName: "ferry.fountain" });
    expect(session.newProjectFromBoards).not.toHaveBeenCalled();
    await flows.buildScript();
    const [[boards, chars, places]] = session.newProjectFromBoards.mock.calls;
    expect([boards[0].titles, chars, places]).toEqual([
      ["Kitchen", "Pier", null],
      ["Bob", "Ann"],
      ["Kitchen", "Pier"],
    ]);
    expect(flows.summary()).toBeNull();
  });

  it("changes nothing when the summary is cancelled, and takes no second import while one waits", async () => {
    const { session, deps, flows } = world(FOUNTAIN);
    await flows.importScript();
    await flows.importScript();
    expect(deps.pickScript).toHaveBeenCalledTimes(1);
    flows.dismissSummary();
    expect(flows.summary()).toBeNull();
    expect(session.newProjectFromBoards).not.toHaveBeenCalled();
  });
});

describe("the Scrivener import", () => {
  const pkg = (scrivxXml: string, rtfByUuid: Record<string, string> = {}) => ({ name: "Storm", scrivxXml, rtfByUuid });
  const draft = scrivxOf([{ id: "D", type: "DraftFolder", title: "Draft", kids: [{ id: "A", title: "Arrival" }] }]);

  it.each<[string, () => Promise<ScrivPackage | null>, string]>([
    ["a package over the size", async () => Promise.reject(new ScrivTooLargeError()), FILE_TOO_LARGE],
    ["a package without a project file", async () => Promise.reject(new Error(NO_SCRIVX_MESSAGE)), NO_SCRIVX_MESSAGE],
    ["a shell failure", async () => Promise.reject(new Error("EIO: i/o error")), SCRIV_UNREADABLE],
    ["a malformed project file", async () => pkg("<ScrivenerProject><Binder>"), SCRIVX_UNPARSED],
    ["an entity DOCTYPE", async () => pkg(`${EXTERNAL}<ScrivenerProject><Binder/></ScrivenerProject>`), SCRIVX_UNPARSED],
  ])("%s gives its message, opens no dialog and changes nothing", async (_name, read, message) => {
    const { session, deps, flows } = world(null);
    deps.readScrivPackage.mockImplementation(read);
    await flows.importScrivener();
    expect(session.showMessage).toHaveBeenCalledWith(message);
    expect([flows.scrivener(), flows.working()]).toEqual([null, null]);
    expect(session.newProjectFromBoards).not.toHaveBeenCalled();
  });

  it("shows the binder, and only Build Project starts the new project", async () => {
    const { session, deps, flows } = world(null);
    deps.readScrivPackage.mockImplementation(async (onChosen) => {
      onChosen();
      expect(flows.working()).toBe(READING_SCRIV);
      return pkg(draft, { A: "{\\rtf1 Rain.}" });
    });
    await flows.importScrivener();
    const read = flows.scrivener()!;
    expect(read.groups.map((g) => [g.node.title, g.role])).toEqual([["Draft", "manuscript"]]);
    expect(session.newProjectFromBoards).not.toHaveBeenCalled();
    // A second import waits while the dialog is open.
    await flows.importOutline();
    expect(deps.pickOutline).not.toHaveBeenCalled();

    await flows.buildScrivener(dialogResult(read.groups, FIRST_BOARDS, initialChoices(read.groups)));
    expect(flows.scrivener()).toBeNull();
    const [boards, chars, places] = session.newProjectFromBoards.mock.calls[0];
    expect([boards.map((b) => [b.name, b.titles]), chars, places]).toEqual([[["Manuscript", ["Arrival"]]], [], []]);
    expect(deps.saveVersions).toHaveBeenCalledTimes(1);
  });

  it("ends quietly when the chooser is cancelled", async () => {
    const { session, flows } = world(null);
    await flows.importScrivener();
    expect(session.showMessage).not.toHaveBeenCalled();
    expect(flows.scrivener()).toBeNull();
  });
});
