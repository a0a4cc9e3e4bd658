// What the Objects window's tabs read, worked out once per change: the
// board's frame, the objects in order, the scene facts and the findings.

import { useMemo } from "react";
import { chapterCardSequence, inferStoryDays, normaliseStoryDays } from "../../../clinic/arcs/storydays/model";
import { isPlainObject } from "../../../kit/json";
import {
  boardFrame,
  objectChecks,
  orderObjects,
  sceneFactsOf,
  type BoardFrame,
  type ObjectFinding,
  type PlantRef,
  type SceneFacts,
  type StoryObject,
} from "..";
import type { Board } from "../../model";

export interface WindowData {
  frame: BoardFrame;
  ordered: StoryObject[];
  facts: Map<string, SceneFacts>;
  findings: ObjectFinding[];
}

const text = (v: unknown): string | null => (typeof v === "string" && v !== "" ? v : null);

/** The plants of the `plantPayoffs` key as the checks read them. */
export function plantRefs(value: unknown): PlantRef[] {
  if (!Array.isArray(value)) return [];
  return value.filter(isPlainObject).map((p) => ({
    id: String(p.id ?? ""),
    name: typeof p.name === "string" ? p.name : "",
    cardUid: text(p.cardUid),
    endCardUid: text(p.endCardUid),
  }));
}

export function useWindowData(board: Board, objects: readonly StoryObject[], storyDays: unknown, plants: unknown): WindowData {
  return useMemo(() => {
    const frame = boardFrame(board);
    const days = normaliseStoryDays(storyDays);
    const sequence = chapterCardSequence(board, days);
    const facts = sceneFactsOf(sequence, inferStoryDays(sequence, days), frame);
    return {
      frame,
      ordered: orderObjects(objects, frame),
      facts,
      findings: objectChecks({ objects, frame, facts, plants: plantRefs(plants) }),
    };
  }, [board, objects, storyDays, plants]);
}
