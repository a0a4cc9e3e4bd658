// The scene's details as the Beat Writer shows them: the card's characters,
// location, act, chapter and story date, held here from the opening request and handed
// back through its callbacks; the story objects tagged on the card, through
// the page's objects; and the names the prose mentions that the
// scene does not carry, looked for 350 ms after opening and 600 ms after the
// last edit, in idle time, never on a key press.

import { useCallback, useEffect, useMemo, useRef, useState } from "react";
import { deferred } from "../../../kit/deferred";
import type { BeatWriterRequest } from "../../model/beatWriterRequest";
import { objectsOnCard } from "../../objects";
import { useProseObjects } from "../../objects/view";
import { MentionFinder, mentionKey, sceneMentions, type Mention, type MentionedNames } from "../model";

const OPENING_DELAY_MS = 350;
const EDIT_DELAY_MS = 600;
const NOTHING: MentionedNames = { chars: [], locations: [], objects: [] };
const NO_NAMES: readonly string[] = [];

/** What the prose search reads besides the prose: the card's title and synopsis as typed. */
export interface SceneText {
  title: string;
  synopsis: string;
  /** The editor's text, read only once typing has paused. */
  readProse(): string;
}

/** The details, their changes and the mentions; `edited` is called on every edit of the prose. */
export function useSceneDetails(request: BeatWriterRequest, text: SceneText) {
  const [chars, setChars] = useState<readonly string[]>(() => request.chars ?? NO_NAMES);
  const [location, setLocation] = useState<string | null>(() => request.location ?? null);
  const [act, setAct] = useState<string | null>(() => request.actLabel ?? null);
  const [chapter, setChapter] = useState<string | null>(() => request.chapterTag ?? null);
  const [storyDate, setStoryDate] = useState<string | null>(() => request.storyDate ?? null);
  const [dismissed, setDismissed] = useState<ReadonlySet<string>>(() => new Set());
  const [found, setFound] = useState<MentionedNames>(NOTHING);

  const allChars = request.allChars ?? NO_NAMES;
  const allLocations = request.allLocationNames ?? NO_NAMES;
  const aliases = request.charAliases;
  const { host: objectsHost, list: storyObjects } = useProseObjects();
  const uid = request.cardUid ?? null;
  const objectsHere = useMemo(() => objectsOnCard(storyObjects, uid), [storyObjects, uid]);
  const finder = useMemo(
    () =>
      new MentionFinder({
        chars: allChars.map((name) => ({ name, aliases: aliases?.[name] ?? [] })),
        locations: allLocations,
        objects: storyObjects,
      }),
    [allChars, allLocations, aliases, storyObjects],
  );

  const textRef = useRef(text);
  textRef.current = text;
  const look = useCallback(() => {
    const t = textRef.current;
    const next = finder.find(`${t.title}\n${t.synopsis}\n${t.readProse()}`);
    setFound((now) => (now === next ? now : next));
  }, [finder]);
  const opening = useMemo(() => deferred(look, OPENING_DELAY_MS), [look]);
  const later = useMemo(() => deferred(look, EDIT_DELAY_MS), [look]);
  useEffect(() => {
    opening.schedule();
    return () => {
      opening.cancel();
      later.cancel();
    };
  }, [opening, later]);

  const edited = useCallback(() => {
    opening.cancel();
    later.schedule();
  }, [opening, later]);

  // A changed title or synopsis is an edit too (the first render is the opening's).
  const firstText = useRef(true);
  useEffect(() => {
    if (firstText.current) firstText.current = false;
    else edited();
  }, [text.title, text.synopsis, edited]);

  const changeChars = (next: readonly string[]) => {
    setChars(next);
    request.onCharsChange?.([...next]);
  };
  const addChar = (name: string) => {
    const clean = name.trim();
    if (clean === "" || chars.includes(clean)) return;
    changeChars([...chars, clean]);
  };
  const removeChar = (name: string) => changeChars(chars.filter((c) => c !== name));
  const changeLocation = (name: string | null) => {
    const next = name && name.trim() !== "" ? name.trim() : null;
    setLocation(next);
    request.onLocationChange?.(next);
  };
  /** Choosing the act the scene is in already takes it out of any act. */
  const chooseAct = (zone: string) => {
    const next = zone === act ? null : zone;
    setAct(next);
    request.onActTagChange?.(next);
  };
  const changeChapter = (name: string | null) => {
    const next = name && name.trim() !== "" ? name.trim() : null;
    setChapter(next);
    // A name other cards use makes the planner ask first; the answer decides what the card carries.
    request.onChapterTagChange?.(next, setChapter);
  };

  const changeStoryDate = (value: string | null) => {
    const next = value !== null && value.trim() !== "" ? value.trim() : null;
    setStoryDate(next);
    request.onStoryDateChange?.(next);
  };

  // Objects are tagged by card uid, so a card without one takes none.
  const tagObject = objectsHost && uid ? (name: string) => objectsHost.tag(uid, name) : null;
  const untagObject = objectsHost && uid ? (id: string) => objectsHost.untag(uid, id) : null;
  const objectKinds = useMemo(() => new Map(storyObjects.map((o) => [o.name, o.kind])), [storyObjects]);

  // Only what this card can take is suggested.
  const mentions: Mention[] = sceneMentions(
    found,
    { chars, location, objects: objectsHere.map((o) => o.name), dismissed },
    objectKinds,
  ).filter((m) => (m.kind === "char" ? !!request.onCharsChange : m.kind === "location" ? !!request.onLocationChange : !!tagObject));
  const takeMention = (m: Mention) => {
    if (m.kind === "char") addChar(m.name);
    else if (m.kind === "location") changeLocation(m.name);
    else tagObject?.(m.name);
  };
  const dismissMentions = () => setDismissed((d) => new Set([...d, ...mentions.map(mentionKey)]));

  return {
    chars,
    addChar: request.onCharsChange ? addChar : null,
    removeChar: request.onCharsChange ? removeChar : null,
    allChars,
    /** The story objects tagged on the card. */
    objects: objectsHere,
    objectNames: storyObjects.map((o) => o.name).filter((n) => n.trim() !== ""),
    addObject: tagObject,
    removeObject: untagObject,
    location,
    changeLocation: request.onLocationChange ? changeLocation : null,
    allLocations,
    act,
    actZones: request.actZones ?? NO_NAMES,
    chooseAct: request.onActTagChange ? chooseAct : null,
    chapter,
    chapterNames: request.allChapterNames ?? NO_NAMES,
    chapterColors: request.chapterColorMap ?? {},
    changeChapter: request.onChapterTagChange ? changeChapter : null,
    storyDate,
    changeStoryDate: request.onStoryDateChange ? changeStoryDate : null,
    storyDatesAreDays: request.storyDatesAreDays ?? false,
    /** The card's story day, live; none where the page gives no story days or the card has no uid. */
    storyDay: request.storyDay ?? null,
    mentions,
    takeMention,
    dismissMentions,
    edited,
  };
}

/** The scene details of an open Beat Writer. */
export type SceneDetails = ReturnType<typeof useSceneDetails>;
