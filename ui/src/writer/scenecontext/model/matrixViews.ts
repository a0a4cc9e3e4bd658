// How the characters of a scene see each other, read from the Character
// Motivation Matrix: its links as connections, and the written responses to
// a character's motive as perceptions. A perception whose motive has since
// been deleted from the character's profile is gone with it.

import { focalLabel, linkChars } from "../../../planner/waveform";
import { CONNECTION_LOOK, type ConnectionKind } from "../../../schedule";

/** A link type's chip: its name and colours. */
export interface ConnectionTag {
  label: string;
  fill: string;
  ink: string;
}

/** A link between characters. */
export interface SceneConnection {
  id: string;
  label: string;
  characters: string[];
  notes: string;
  tag: ConnectionTag | null;
}

/** One character's response to another's motive. */
export interface ScenePerception {
  id: string;
  focalChar: string;
  /** The motive's name: "Ada’s fear", "Ada facing the lie". */
  about: string;
  /** The motive's own text. */
  motive: string;
  char: string;
  text: string;
  tag: ConnectionTag | null;
}

/** Both lists, as the planner hands them to the editors. */
export interface MatrixViews {
  connections: SceneConnection[];
  perceptions: ScenePerception[];
}

type Obj = Record<string, unknown>;
const isObj = (v: unknown): v is Obj => typeof v === "object" && v !== null && !Array.isArray(v);
const str = (v: unknown): string => (typeof v === "string" ? v : "");
const listOf = (v: unknown): unknown[] => (Array.isArray(v) ? v : []);

function tagOf(linkType: unknown): ConnectionTag | null {
  const look = typeof linkType === "string" ? CONNECTION_LOOK[linkType as ConnectionKind] : undefined;
  return look ? { label: look.label, fill: look.fill, ink: look.text } : null;
}

/** Every connection and perception the matrix holds, before any scene is chosen. */
export function matrixViews(cmmState: unknown, profiles: Readonly<Record<string, readonly unknown[]>>): MatrixViews {
  const connections: SceneConnection[] = [];
  const perceptions: ScenePerception[] = [];
  if (!isObj(cmmState)) return { connections, perceptions };
  for (const link of listOf(cmmState.links).filter(isObj)) {
    // Older links name their two sides as charA and charB; the strip under the toolbar reads them alike.
    const chars = linkChars(link);
    const name = str(link.name).trim();
    connections.push({
      id: str(link.id),
      label: name !== "" ? name : chars.join(" & "),
      characters: chars,
      notes: str(link.notes).trim(),
      tag: tagOf(link.linkType),
    });
  }
  const seen = new Set<string>();
  for (const item of listOf(cmmState.focusItems).filter(isObj)) {
    const focal = str(item.focalChar);
    const entryId = str(item.focalEntryId);
    const entry = entryId === "" ? undefined : listOf(profiles[focal]).find((e): e is Obj => isObj(e) && e.id === entryId);
    if (!entry) continue;
    const about = focalLabel(focal, str(item.focalType) || str(entry.type));
    for (const response of listOf(item.responses).filter(isObj)) {
      const body = str(response.text);
      const who = str(response.char);
      if (body.trim() === "") continue;
      const key = JSON.stringify([focal, entryId, who, body]);
      if (seen.has(key)) continue;
      seen.add(key);
      perceptions.push({
        id: str(response.id),
        focalChar: focal,
        about,
        motive: str(entry.text),
        char: who,
        text: body,
        tag: tagOf(response.linkType),
      });
    }
  }
  return { connections, perceptions };
}

/** What the scene shows: connections holding two or more of its characters (only those named), and perceptions between two of them. */
export function seenBetween(views: MatrixViews, chars: readonly string[]): MatrixViews {
  const cast = new Set(chars);
  return {
    connections: views.connections.flatMap((c) => {
      const here = c.characters.filter((n) => cast.has(n));
      return here.length >= 2 ? [{ ...c, characters: here }] : [];
    }),
    perceptions: views.perceptions.filter((p) => p.focalChar !== p.char && cast.has(p.focalChar) && cast.has(p.char)),
  };
}
