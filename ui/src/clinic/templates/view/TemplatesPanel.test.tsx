// @vitest-environment jsdom
import { act } from "react";
import { createRoot, type Root } from "react-dom/client";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

vi.mock("../../../bridge", async (importOriginal) => ({ ...(await importOriginal<object>()), IS_DESKTOP: false }));

import { PlannerController, createMemorySession } from "../../../planner/controller";
import { ORPHAN_SCENES, newBoard, readBoardIntoPage, type Board } from "../../../planner/model";
import { defaultSettings } from "../../../settings";
import { TemplatesPanel } from "./TemplatesPanel";
import { templatesRequests } from "../model/templatesRequests";

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

let root: Root | null = null;
let host: HTMLDivElement;

function startBoard(): Board {
  const b = newBoard("Board", 4, () => "board-1");
  b.chapterTitles = ["Track 1", null, null, ORPHAN_SCENES];
  return readBoardIntoPage(b);
}

function mount() {
  const session = createMemorySession({ boards: [startBoard()] });
  const controller = new PlannerController({ session });
  const onClose = vi.fn();
  const render = () =>
    root!.render(
      <TemplatesPanel
        id="templates"
        context={{ board: controller.board()!, controller, session, settings: defaultSettings() }}
        onClose={onClose}
      />,
    );
  act(() => {
    root = createRoot(host);
    render();
  });
  return { session, controller, onClose };
}

const q = <T extends Element = HTMLElement>(css: string) => host.querySelector<T & HTMLElement>(css);
const byText = (css: string, text: string) =>
  [...host.querySelectorAll<HTMLElement>(css)].find((e) => e.textContent?.trim().startsWith(text)) ?? null;
const click = (el: HTMLElement | null) => act(() => el!.click());
const type = (el: HTMLInputElement, value: string) =>
  act(() => {
    Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value")!.set!.call(el, value);
    el.dispatchEvent(new Event("input", { bubbles: true }));
  });

beforeEach(() => {
  localStorage.clear();
  host = document.createElement("div");
  document.body.appendChild(host);
});

afterEach(() => {
  act(() => root?.unmount());
  root = null;
  host.remove();
});

describe("the Templates panel", () => {
  it("clears the chosen genre when a catalogue tab is chosen again", () => {
    mount();
    click(byText(".qm-tpl-tab", "Stack Templates"));
    click(byText(".qm-tpl-pill", "Comedy"));
    expect(byText(".qm-tpl-pill.is-on", "Comedy")).not.toBeNull();
    click(byText(".qm-tpl-tab", "Story Structures"));
    click(byText(".qm-tpl-tab", "Stack Templates"));
    expect(byText(".qm-tpl-pill.is-on", "All")).not.toBeNull();
  });

  it("shows results in sections for a search, and says so when nothing matches", () => {
    mount();
    type(q<HTMLInputElement>(".qm-tpl-search")!, "midpoint");
    expect(byText(".qm-tpl-group-heading", "Story Structures")?.textContent).toMatch(/\(\d+\)/);
    type(q<HTMLInputElement>(".qm-tpl-search")!, "zzzz");
    expect(q(".qm-tpl-empty")?.textContent).toBe("No templates match");
  });

  it("saves the board under a name and lists it on a Custom tab", () => {
    mount();
    click(q(".qm-tpl-save-toggle"));
    const save = byText(".qm-tpl-save button", "Save") as HTMLButtonElement;
    expect(save.disabled).toBe(true);
    type(q<HTMLInputElement>(".qm-tpl-save-name")!, "My shape");
    act(() => q(".qm-tpl-save-name")!.dispatchEvent(new KeyboardEvent("keydown", { key: "Enter", bubbles: true })));
    return vi.waitFor(() => {
      expect(byText(".qm-tpl-tab", "Custom (1)")).not.toBeNull();
      click(byText(".qm-tpl-tab", "Custom (1)"));
      expect(q("[data-custom-template]")?.getAttribute("data-custom-template")).toBe("My shape");
    });
  });

  it("opens on the tab the menu asks for", () => {
    templatesRequests.open("trope");
    mount();
    expect(q(".qm-tpl-tab.is-on")?.textContent).toBe("Arc Tropes");
  });

  it("builds a chosen structure as the board's track and closes", async () => {
    const { controller, onClose } = mount();
    click(q('[data-template="Story Circle"]'));
    expect(document.querySelector(".qm-tpl-place")?.textContent).toMatch(/Story Structure.*8 beats · choose where to add it/);
    expect(document.querySelector('.qm-tpl-place [data-choice="arc"]')).toBeNull();
    await act(async () => (document.querySelector('.qm-tpl-place [data-choice="track"]') as HTMLElement).click());
    expect(controller.board()!.titles!.slice(0, 2)).toEqual(["You: a character in a zone of comfort", "Need: but they want something"]);
    expect(onClose).toHaveBeenCalled();
  });
});
