// @vitest-environment jsdom
import { act, useState } from "react";
import { describe, expect, it, vi } from "vitest";
import { PlannerController, createMemorySession } from "../../../../planner/controller";
import { readBoardIntoPage } from "../../../../planner/model";
import type { PanelContext } from "../../../../planner/toolbar";
import { defaultSettings } from "../../../../settings";
import { testRoot } from "../../../../kit/testing/testRoot";
import { CharacterMapView } from "../../../../characters/map/view";
import { StoryBandLayer } from "./StoryBandLayer";
import { StoryBand } from "./StoryBand";
import { boardStoryTimeline } from "../model";
import { stepBoard } from "../model/testBoard";

const t = testRoot(() => localStorage.clear());
const HOSTILE = "<img src=x onerror=alert(1)>";

/** Four scenes: Ada with Bram twice, Cora joining in the third, a hostile name alone in the fourth. */
function contextOf(): PanelContext {
  const scenes = [["Ada", "Bram"], ["Ada", "Bram"], ["Ada", "Bram", "Cora"], [HOSTILE]];
  const board = readBoardIntoPage({
    id: "b1",
    name: "Test",
    slotIds: scenes.map(() => -1),
    slotUids: scenes.map((_, i) => `c${i}`),
    titles: scenes.map((_, i) => `Scene ${i + 1}`),
    notes: scenes.map((_, i) => `<p>What happens in scene ${i + 1}.</p>`),
    sceneChars: scenes,
  });
  const session = createMemorySession({ boards: [board] });
  const controller = new PlannerController({ session });
  return { board: controller.board() ?? board, controller, session, settings: defaultSettings() };
}

async function drawWithBand() {
  await act(async () =>
    t.root.render(
      <StoryBandLayer>
        <CharacterMapView context={contextOf()} onClose={() => {}} />
      </StoryBandLayer>,
    ),
  );
  await act(() => new Promise((r) => setTimeout(r, 30)));
  const button = (label: string) =>
    [...t.host.querySelectorAll<HTMLButtonElement>("button")].find(
      (b) => b.textContent?.trim() === label || b.getAttribute("aria-label") === label,
    );
  act(() => button("Timeline")!.click());
  return { button };
}

const opacityOf = (name: string) =>
  Number([...t.host.querySelectorAll<SVGGElement>(".qm-charmap-node")].find((g) => g.dataset.name === name)?.getAttribute("opacity") ?? 1);
const header = () => t.host.querySelector(".qm-charmap-timeline-text strong")?.textContent;
const press = (key: string) => act(() => void window.dispatchEvent(new KeyboardEvent("keydown", { key, bubbles: true })));

describe("the story band under the Character Map", () => {
  it("steps through the scenes with its buttons and the arrow keys, and the map follows", async () => {
    const { button } = await drawWithBand();
    expect(t.host.querySelector(".qm-storyband")).not.toBeNull();
    expect(t.host.querySelector(".qm-charmap-timeline input[type=range]")).toBeNull();
    expect(header()).toBe("Before Scene 1");
    act(() => button("Next scene")!.click());
    expect(header()).toBe("Scene 01 of 4 scenes · 2 characters");
    expect(opacityOf("Cora")).toBe(0.1);
    press("ArrowRight");
    press("ArrowRight");
    expect(header()).toBe("Scene 03 of 4 scenes · 3 characters");
    expect(opacityOf("Cora")).toBe(1);
    press("ArrowLeft");
    expect(header()).toBe("Scene 02 of 4 scenes · 2 characters");
    expect(t.host.querySelector(".qm-charmap-timeline-text .qm-charmap-muted")?.textContent).toBe("What happens in scene 2.");
  });

  it("shows the chosen characters' chips as text and plays only the scenes they share", async () => {
    await drawWithBand();
    const node = (name: string) => [...t.host.querySelectorAll<SVGGElement>(".qm-charmap-node")].find((g) => g.dataset.name === name)!;
    for (const name of ["Ada", HOSTILE]) {
      act(() => void node(name).dispatchEvent(new MouseEvent("pointerdown", { bubbles: true, button: 0 })));
      act(() => void t.host.querySelector(".qm-charmap-canvas")!.dispatchEvent(new MouseEvent("pointerup", { bubbles: true, button: 0 })));
    }
    expect(t.host.querySelector(".qm-storyband-summary")?.textContent).toBe("Never all in one scene");
    const chips = [...t.host.querySelectorAll(".qm-storyband-chip")].map((c) => c.textContent);
    expect(chips).toEqual(["Ada3", `${HOSTILE}1`]);
    expect(t.host.querySelector(".qm-storyband img")).toBeNull();
    expect(t.host.querySelectorAll(".qm-storyband-step")).toHaveLength(4);
  });
});

describe("playing through the book", () => {
  it("starts at the first shown step, moves on every 2.2 s and stops at the end", async () => {
    vi.useFakeTimers();
    try {
      const timeline = boardStoryTimeline(
        stepBoard([{ chars: ["Ada"] }, { chars: ["Bram"] }, { chars: ["Ada", "Bram"] }, { chars: ["Ada"] }]),
      );
      const seen: number[] = [];
      function Held() {
        const [pos, setPos] = useState(4);
        return (
          <StoryBand
            timeline={timeline}
            pos={pos}
            onPos={(p) => {
              seen.push(p);
              setPos(p);
            }}
            who={["Bram"]}
            colourOf={() => "#336699"}
            ends={{ start: "", end: "" }}
          />
        );
      }
      act(() => t.root.render(<Held />));
      const play = t.host.querySelector<HTMLButtonElement>('button[aria-label="Play through the book"]')!;
      act(() => play.click());
      expect(t.host.querySelector('button[aria-label="Pause"]')).not.toBeNull();
      for (let i = 0; i < 3; i++) act(() => void vi.advanceTimersByTime(2200));
      // Bram's steps only: the second and third, then the end.
      expect(seen).toEqual([1, 2, 4]);
      expect(t.host.querySelector('button[aria-label="Play through the book"]')).not.toBeNull();
      act(() => void vi.advanceTimersByTime(4400));
      expect(seen).toEqual([1, 2, 4]);
    } finally {
      vi.useRealTimers();
    }
  });
});
