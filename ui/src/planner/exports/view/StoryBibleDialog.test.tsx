// @vitest-environment jsdom
import { act } from "react";
import { describe, expect, it, vi } from "vitest";
import { testRoot } from "../../../kit/testing/testRoot";
import { bibleFixture } from "../../../exchange/testing/bibleFixture";
import { StoryBibleDialog } from "./StoryBibleDialog";

const t = testRoot();

function draw() {
  const onGenerate = vi.fn(async () => undefined);
  const onClose = vi.fn();
  act(() =>
    t.root.render(<StoryBibleDialog data={bibleFixture()} charColors={() => "#336699"} onGenerate={onGenerate} onClose={onClose} />),
  );
  return { onGenerate, onClose };
}

const button = (text: string): HTMLButtonElement => {
  const found = [...document.querySelectorAll("button")].find((b) => b.textContent?.trim() === text || b.textContent?.startsWith(text));
  if (!found) throw new Error(`no button ${text}`);
  return found;
};
const click = (el: HTMLElement) => act(() => el.click());
const generate = () => [...document.querySelectorAll<HTMLButtonElement>(".qm-button-primary")][0];

describe("the Story Bible dialog", () => {
  it("starts on every offered section with no filters and says what that covers", async () => {
    const { onGenerate, onClose } = draw();
    expect(document.querySelector(".qm-bible-summary")?.textContent).toBe("All 11 sections · all 3 characters · all 2 locations");
    expect(generate().textContent).toBe("Generate (11)");
    await act(async () => generate().click());
    expect(onGenerate).toHaveBeenCalledWith(expect.objectContaining({ characters: null, locations: null }), "pdf");
    expect(onClose).toHaveBeenCalled();
  });

  it("in Custom asks for sections first, and an empty character choice means every character", async () => {
    const { onGenerate } = draw();
    click(button("Custom"));
    expect(generate().disabled).toBe(true);
    expect(document.body.textContent).toContain("Select the sections to include");
    click(button("Character Sheets"));
    expect(document.body.textContent).toContain("No characters selected, so the character sheets include every character.");
    await act(async () => generate().click());
    expect(onGenerate).toHaveBeenCalledWith({ sections: ["characters"], characters: null, locations: null }, "pdf");
  });

  it("limits the sheets to the chosen characters, and Clear lets everyone back in", async () => {
    const { onGenerate } = draw();
    click(button("Custom"));
    click(button("Character Sheets"));
    click(button("Ben"));
    expect(document.body.textContent).toContain("Characters (1 selected)");
    click(document.querySelector<HTMLInputElement>('input[type="radio"]:not(:checked)')!);
    await act(async () => generate().click());
    expect(onGenerate).toHaveBeenCalledWith({ sections: ["characters"], characters: ["Ben"], locations: null }, "markdown");
  });
});
