// @vitest-environment jsdom
import { act } from "react";
import { createRoot, type Root } from "react-dom/client";
import { afterEach, describe, expect, it, vi } from "vitest";

vi.mock("../../../bridge", async (importOriginal) => ({ ...(await importOriginal<object>()), IS_DESKTOP: false }));

import { buildPlanContext, sanitiseSchedule } from "../../model";
import { getSchedule, updateSchedule } from "../../store";
import { MilestoneEditor } from "./MilestoneEditor";

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

let root: Root | null = null;

afterEach(() => {
  act(() => root?.unmount());
  root = null;
  document.body.innerHTML = "";
});

function mount(projects: Record<string, unknown>) {
  updateSchedule(() => sanitiseSchedule({ projects }));
  const ctx = buildPlanContext({ schedule: getSchedule(), now: new Date(2026, 2, 2, 10).getTime(), open: null });
  const host = document.createElement("div");
  document.body.appendChild(host);
  const onDone = vi.fn();
  act(() => {
    root = createRoot(host);
    root.render(<MilestoneEditor ctx={ctx} day="2026-03-10" onDone={onDone} />);
  });
  return onDone;
}

function change(el: HTMLInputElement | HTMLSelectElement, value: string) {
  const proto = el instanceof HTMLSelectElement ? HTMLSelectElement.prototype : HTMLInputElement.prototype;
  act(() => {
    Object.getOwnPropertyDescriptor(proto, "value")!.set!.call(el, value);
    el.dispatchEvent(new Event(el instanceof HTMLSelectElement ? "change" : "input", { bubbles: true }));
  });
}

const field = <T extends Element>(label: string) => document.querySelector<T>(`[aria-label="${label}"]`);
const addButton = () => [...document.querySelectorAll("button")].find((b) => b.textContent === "Add the milestone")!;

const SERIES = {
  p: {
    name: "Series",
    books: [
      { id: "p:one", name: "Book One" },
      { id: "p:two", name: "Book Two" },
      { id: "p:notes", name: "Notes", backstage: true },
    ],
  },
};

describe("the milestone editor", () => {
  it("saves the chosen day and book, offering only the project's non-backstage books", () => {
    const onDone = mount(SERIES);
    const book = field<HTMLSelectElement>("Book")!;
    expect([...book.options].map((o) => o.text)).toEqual(["The whole project", "Book One", "Book Two"]);
    change(field<HTMLInputElement>("Milestone")!, "Proofs to printer");
    change(field<HTMLInputElement>("Date")!, "2026-04-01");
    change(book, "p:two");
    act(() => addButton().click());
    expect(getSchedule().milestones.map((m) => [m.name, m.date, m.bookId])).toEqual([["Proofs to printer", "2026-04-01", "p:two"]]);
    expect(onDone).toHaveBeenCalledTimes(1);
  });

  it("offers no book choice for a single book and needs a date before it adds", () => {
    mount({ p: { name: "Novel", books: [{ id: "p:b", name: "Novel" }] } });
    expect(field("Book")).toBeNull();
    change(field<HTMLInputElement>("Milestone")!, "Launch");
    change(field<HTMLInputElement>("Date")!, "");
    expect(addButton().disabled).toBe(true);
    change(field<HTMLInputElement>("Date")!, "2026-03-12");
    act(() => addButton().click());
    expect(getSchedule().milestones.map((m) => [m.date, m.bookId])).toEqual([["2026-03-12", null]]);
  });
});
