// @vitest-environment jsdom
import { act } from "react";
import { describe, expect, it, vi } from "vitest";
import { testRoot } from "../../kit/testing/testRoot";
import type { Board } from "../../planner/model";
import type { WritingStyle } from "../../writer/model";
import { compileSourceOf, emptyCompileMeta } from "../../exchange";
import type { CompileDeps } from "../runCompile";
import { compileBoard } from "../testing/compileBoard";
import { CompileDialog, type CompileDialogProps, type PrintPreviewInput } from "./CompileDialog";

const t = testRoot(() => localStorage.clear());

function draw(
  board: Board,
  purpose: "manuscript" | "review" = "manuscript",
  canPersist = true,
  meta = emptyCompileMeta(),
  style: WritingStyle = "book",
  printPreview?: CompileDialogProps["printPreview"],
) {
  const onMeta = vi.fn();
  const deps = {
    prepareExport: vi.fn(async () => "saved" as const),
    save: vi.fn(async () => true),
    loadCover: vi.fn(async () => null),
    printPdf: vi.fn(async () => "saved" as const),
  } satisfies CompileDeps;
  const onClose = vi.fn();
  act(() =>
    t.root.render(
      <CompileDialog
        boardName={board.name}
        boardId={board.id}
        source={compileSourceOf(board)}
        style={style}
        meta={meta}
        onMeta={onMeta}
        scriptPaper="letter"
        purpose={purpose}
        desktop
        canPersist={canPersist}
        settingsAuthor=""
        copyrightLine=""
        stageOf={() => "draft1"}
        deps={deps}
        cover={null}
        onCoverFile={async () => null}
        onCoverRemove={vi.fn()}
        onSaveProject={vi.fn()}
        onClose={onClose}
        printPreview={printPreview}
      />,
    ),
  );
  return { deps, onClose, onMeta };
}

const compileButton = () => [...document.querySelectorAll<HTMLButtonElement>(".qm-compile-foot button")].at(-1)!;
const press = async () => {
  await act(async () => {
    compileButton().click();
  });
};
const chooseFormat = (value: string) =>
  act(() => {
    const select = document.querySelector<HTMLSelectElement>('select[aria-label="Output format"]')!;
    select.value = value;
    select.dispatchEvent(new Event("change", { bubbles: true }));
  });
const boxFor = (label: string) => document.querySelector<HTMLInputElement>(`input[aria-label="${label}"]`)!;

describe("the Compile dialog", () => {
  it("needs two presses with an open gap, and a change of the gaps asks again", async () => {
    const { deps } = draw(compileBoard());
    chooseFormat("txt");
    await press();
    expect(deps.save).not.toHaveBeenCalled();
    expect(compileButton().textContent).toBe("Compile anyway");
    expect(document.body.textContent).toContain("Press Compile again to go ahead with the gaps still open.");

    // Leaving the gapped scene out changes the gaps, so the next press compiles without asking.
    act(() => boxFor("The quay").click());
    expect(compileButton().textContent).toBe("Compile");
    act(() => boxFor("The quay").click());
    expect(compileButton().textContent).toBe("Compile");
    await press();
    expect(deps.save).not.toHaveBeenCalled();
    await press();
    expect(deps.save).toHaveBeenCalledWith(expect.any(String), "Harbour Lights.txt");
  });

  it("keeps Compile disabled when nothing would be compiled", () => {
    draw(compileBoard({ notes: ["", "<p>Research only.</p>", "", "", ""], stackNotes: [[], [], [], [], [""]] }));
    expect(compileButton().disabled).toBe(true);
    expect(document.querySelector(".qm-compile-footline")!.textContent).toBe("0 words · 0 beats");
  });

  it("a review of a project with no file asks for a save and compiles nothing", async () => {
    const { deps } = draw(compileBoard({ notes: ["<p>The ferry came in late.</p>", "", "", "", ""] }), "review", false);
    expect(document.body.textContent).toContain("Save your project first");
    expect(compileButton().disabled).toBe(true);
    await press();
    expect(deps.prepareExport).not.toHaveBeenCalled();
  });

  it("a review of a saved project explains itself, shows what it marked, and Done closes it", async () => {
    const { deps, onClose } = draw(compileBoard({ notes: ["<p>The ferry came in late.</p>", "", "", "<p>Dawn.</p>", ""] }), "review");
    expect(document.body.textContent).toContain("How this works");
    expect(document.querySelector('select[aria-label="Output format"]')).toBeNull();
    await press();
    expect(deps.prepareExport).toHaveBeenCalledTimes(1);
    expect(deps.save).toHaveBeenCalledWith(expect.any(Uint8Array), "Harbour Lights.docx");
    expect(document.body.textContent).toContain("Exported, and your project was saved");
    expect(document.body.textContent).not.toContain("How this works");
    expect(compileButton().textContent).toBe("Done");
    await press();
    expect(onClose).toHaveBeenCalled();
  });

  it("reads a matter page's text back from its sheet at compile time, with no markup that runs", async () => {
    const page = {
      id: "mp-1",
      kind: "front" as const,
      title: "Dedication",
      html: "<p>For </p>",
      align: "center" as const,
      vertical: "middle" as const,
      size: "normal" as const,
    };
    const board = compileBoard({ notes: ["<p>The ferry came in late.</p>", "", "", "", ""] });
    const { onMeta, deps } = draw(board, "manuscript", true, { ...emptyCompileMeta(), pages: [page] });
    act(() =>
      [...document.querySelectorAll<HTMLButtonElement>(".qm-compile-tabs button")]
        .find((b) => b.textContent === "Front & Back Matter")!
        .click(),
    );
    act(() => document.querySelector<HTMLButtonElement>(".qm-compile-pagename")!.click());
    const sheet = document.querySelector<HTMLElement>(".qm-compile-sheet-text")!;
    expect(sheet.innerHTML).toBe("<p>For </p>");
    sheet.innerHTML = '<p>For Ann<img src="x" onerror="alert(1)"></p>';
    await press();
    const written = onMeta.mock.calls.at(-1)![0].pages[0].html as string;
    expect(written).toContain("For Ann");
    expect(written).not.toContain("onerror");
    expect(deps.prepareExport).toHaveBeenCalled();
  });

  it("remembers the chosen format for the style", () => {
    draw(compileBoard());
    chooseFormat("epub");
    expect(localStorage.getItem("compile-format:book")).toBe("epub");
    expect(document.querySelector(".qm-compile-footline")!.textContent).toContain(" · no cover set");
  });

  it("prints a play as script pages: its page count and running time shown, the title page on unless switched off", async () => {
    const sp = (el: string, text: string) => `<p class="${el}">${text}</p>`;
    const scene = [sp("s-slug", "A kitchen. Night."), sp("s-char", "Ines"), sp("s-dial", "Who left the door open?")].join("");
    const board = compileBoard({ notes: [scene, "", "", "", ""], stackNotes: [[], [], [], [], []], slotStacks: [[], [], [], [], []] });
    const { deps } = draw(board, "manuscript", true, emptyCompileMeta(), "play");
    chooseFormat("print");
    expect(localStorage.getItem("compile-format:play")).toBe("print");
    expect(document.querySelector(".qm-compile-print-status")!.textContent).toBe("1 page · about 1 min");
    await press();
    expect(deps.printPdf).toHaveBeenLastCalledWith("Harbour Lights", expect.any(Array), expect.anything(), 0, true, null);
    act(() => document.querySelector<HTMLButtonElement>('[aria-label="Title page"] [role="radio"]')!.click());
    await press();
    expect(deps.printPdf).toHaveBeenLastCalledWith("Harbour Lights", expect.any(Array), expect.anything(), 0, false, null);
  });

  it("waits for the print preview's layout before a print-ready PDF can be compiled", async () => {
    let preview: PrintPreviewInput | null = null;
    const { deps } = draw(compileBoard(), "manuscript", true, emptyCompileMeta(), "book", (input) => {
      preview = input;
      return <div className="preview" />;
    });
    chooseFormat("print");
    expect(compileButton().textContent).toBe("Laying out…");
    expect(compileButton().disabled).toBe(true);
    act(() => preview!.onLaidOut(true, 0.5));
    expect(compileButton().textContent).toBe("Compile");
    await press();
    await press();
    expect(deps.printPdf).toHaveBeenCalledTimes(1);
    // The print starts at the margin the preview settled on.
    expect((vi.mocked(deps.printPdf!).mock.calls[0] as unknown[])[5]).toBe(0.5);
  });
});
