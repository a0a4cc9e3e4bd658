// The characters and locations of the open project as the planner page uses
// them: the cast and the locations, and every operation that keeps the
// records naming them in step (add, rename, remove, aliases, a scene's
// motivations, pictures). It also follows the page: profiles follow the
// active board, script headings fill empty locations, Photo Cards give
// pictures to those without one.

import {
  buildUidIndex,
  fieldOf,
  liveActiveBoard,
  liveBoards,
  setSlotField,
  type Board,
  type SlotScope,
  type SlotScopeSource,
} from "../planner/model";
import type { UndoOwner } from "../planner/history";
import { switchBoardRefs, type HandBackContext, type ProjectKeyOwner } from "../project/session";
import type { ContributedKey } from "../project/record";
import { isPlainObject } from "../kit/json";
import { takenLocationNames } from "../locations/model";
import { CharacterStore } from "./characterStore";
import {
  CHARACTER_KEYS,
  allLocations,
  automaticPictures,
  carryOverMotivations,
  castNames,
  castSceneCounts,
  characterGallery,
  colourForNewCharacter,
  linkSlotMotivations,
  locationGallery,
  locationsFromHeadings,
  nameRecordKeys,
  profileMotivationsOf,
  removeName,
  renameName,
  sceneCast,
  sceneHeadingOf,
  withAlias,
  withSlotMotivations,
  withoutCardPhoto,
  withoutPicture,
  type CascadeChange,
  type CharacterKey,
  type CharacterRecords,
  type Gallery,
  type GalleryItem,
  type HeadingMemory,
  type KnownCharacters,
  type NameKind,
  type NameScope,
  type SlotMotivationMap,
  sceneLinksOf,
  withSceneLinks,
  type SceneLinks,
} from "./model";

/** What the service reads of the open project. */
export interface CharacterSessionState {
  ready: boolean;
  boards: readonly Board[];
  activeBoardId: string | null;
  /** The active board as the page holds it; the stored one stands in when absent. */
  activeBoard?: Board | null;
  loading?: boolean;
}

/** The session as the characters use it; what is left out works on the active board alone. */
export interface CharacterSession {
  getState(): CharacterSessionState;
  subscribe(listener: () => void): () => void;
  updateActiveBoard(edit: (board: Board) => Board): void;
  updateEveryBoard?(edit: (board: Board) => Board): void;
  projectValue?(key: ContributedKey): unknown;
  setHeldValue?(key: ContributedKey, value: unknown): boolean;
  markUnsaved?(): void;
}

const MINE: ReadonlySet<string> = new Set(CHARACTER_KEYS);
/** Lent in place of the location notebooks when the page holds none. */
const NO_LOCATIONS: Record<string, Record<string, unknown>> = Object.freeze({}) as Record<string, Record<string, unknown>>;
/** Keys of other subsystems that hold names, rewritten where the owners table holds them. */
const HELD_NAME_KEYS = [
  ...new Set([...nameRecordKeys("character"), ...nameRecordKeys("location"), "locationProfiles", "extraLocations"]),
].filter((k) => !MINE.has(k)) as ContributedKey[];

const texts = (v: unknown): string[] => (Array.isArray(v) ? v.filter((x): x is string => typeof x === "string") : []);
const objectOr = (v: unknown): Record<string, unknown> => (isPlainObject(v) ? v : {});

/** The characters of one page's session. */
export class CharacterService {
  private lastActive: string | null = null;
  private headings: HeadingMemory | null = null;
  private lastNotes: { notes: unknown; stackNotes: unknown } | null = null;
  private lastPictureInputs: unknown[] = [];
  private castCache: { key: unknown[]; cast: string[] } | null = null;
  private following = false;

  constructor(
    private readonly session: CharacterSession,
    readonly store: CharacterStore,
    private readonly headingOf: (note: string) => string | null = sceneHeadingOf,
  ) {}

  records(): CharacterRecords {
    return this.store.get();
  }

  /** Every board, the active one in its live form. */
  boards(): Board[] {
    return liveBoards(this.session.getState());
  }

  private activeBoard(): Board | null {
    return liveActiveBoard(this.session.getState());
  }

  private held(key: ContributedKey): unknown {
    return this.session.projectValue?.(key);
  }

  /** Every character: on any card of any board, or added without a scene. */
  allChars(): string[] {
    const boards = this.boards();
    const extra = this.records().extraChars;
    const key = [...boards, extra];
    const c = this.castCache;
    if (c && c.key.length === key.length && c.key.every((k, i) => k === key[i])) return c.cast;
    const fresh = castNames(boards, extra);
    // An edit that names no one new keeps the cast's identity, so what follows it is not drawn again.
    const cast = c && c.cast.length === fresh.length && c.cast.every((n, i) => n === fresh[i]) ? c.cast : fresh;
    this.castCache = { key, cast };
    return cast;
  }

  /** Every location: on any board, added without a scene, or with a profile. */
  allLocations(): string[] {
    return allLocations(this.boards(), texts(this.held("extraLocations")), this.held("locationProfiles"));
  }

  /** The number of scenes each character is in. */
  sceneCounts(): Map<string, number> {
    return castSceneCounts(this.boards());
  }

  /** The motivations linked to a slot of the active board, per character: {id, type, text} of each profile entry. */
  motivationsOf(slot: number): SlotMotivationMap {
    const out: SlotMotivationMap = {};
    for (const [name, entries] of Object.entries(profileMotivationsOf(this.records().charProfiles, slot))) {
      out[name] = entries.map((e) => ({
        id: String(e.id),
        type: typeof e.type === "string" ? e.type : "what",
        text: String(e.text ?? ""),
      }));
    }
    return out;
  }

  // ---- operations --------------------------------------------------------

  /** Replaces some of the characters' records, as a screen edits them; a change marks the project unsaved. */
  updateRecords(change: Partial<CharacterRecords>, options: { delayed?: boolean } = {}): void {
    if (this.store.update(change, options)) this.session.markUnsaved?.();
  }

  /** Adds a character without a scene: a colour of its own when its hashed one is taken, then the name in the added list. */
  addCharacter(name: string): void {
    const clean = name.trim();
    if (clean === "") return;
    const r = this.records();
    const colour = colourForNewCharacter(clean, r.charColors, this.allChars());
    const change: Partial<CharacterRecords> = {};
    if (colour) change.charColors = { ...r.charColors, [clean]: colour };
    if (!r.extraChars.includes(clean)) change.extraChars = [...r.extraChars, clean];
    if (this.store.update(change)) this.session.markUnsaved?.();
  }

  /** Renames a character everywhere; the clashing name when another character has the new one (ignoring case), else null. */
  renameCharacter(old: string, next: string): string | null {
    const known = [...this.allChars(), ...Object.keys(this.records().charProfiles)];
    return this.rename("character", old, next, known);
  }

  /** Removes a character from every record and board. */
  deleteCharacter(name: string): void {
    this.apply(removeName("character", this.scope(), name));
  }

  /** Adds another name for a character to its "Also Called". */
  assignAlias(name: string, alias: string): void {
    const bios = withAlias(this.records().charBios, name, alias);
    if (this.store.update({ charBios: bios as Record<string, unknown> }, { delayed: true })) this.session.markUnsaved?.();
  }

  /** Links exactly these motivations to a slot of the active board, in the board and in the profiles. */
  setSlotMotivations(slot: number, map: SlotMotivationMap): void {
    const board = this.activeBoard();
    if (!board || slot < 0) return;
    const uid = fieldOf(board, "slotUids")[slot];
    this.session.updateActiveBoard((b) => withSlotMotivations(b, slot, map));
    const profiles = linkSlotMotivations(this.records().charProfiles, slot, map, typeof uid === "string" ? uid : null);
    if (this.store.update({ charProfiles: profiles }, { delayed: true })) this.session.markUnsaved?.();
  }

  /** Adds a location without a scene. */
  addLocation(name: string): void {
    const clean = name.trim();
    const extra = texts(this.held("extraLocations"));
    if (clean === "" || extra.includes(clean)) return;
    this.session.setHeldValue?.("extraLocations", [...extra, clean]);
  }

  /** Renames a location everywhere; the clashing name when another location has the new one (ignoring case), else null. */
  renameLocation(old: string, next: string): string | null {
    return this.rename(
      "location",
      old,
      next,
      takenLocationNames(this.allLocations(), this.held("locationProfiles"), this.held("locationMap")),
    );
  }

  /** Removes a location from every record and board. */
  deleteLocation(name: string): void {
    this.apply(removeName("location", this.scope(), name));
  }

  private knownCharacters(): KnownCharacters {
    const r = this.records();
    const active = this.activeBoard();
    const activeCast = active ? fieldOf(active, "slotIds").flatMap((_, s) => sceneCast(active, s)) : [];
    return { extraChars: r.extraChars, charProfiles: r.charProfiles, charPhotos: r.charPhotos, activeCast };
  }

  /** Each character's Photo Card pictures. */
  characterGallery(): Gallery {
    return characterGallery(this.boards(), this.knownCharacters());
  }

  /** Each location's Photo Card pictures. */
  locationGallery(): Gallery {
    return locationGallery(this.boards(), this.allLocations());
  }

  /** Takes a Photo Card's picture out of the galleries, the main pictures that are it, and its card. */
  removeCardPhoto(item: GalleryItem): void {
    const cleared = withoutPicture(item.photo, this.records().charPhotos, objectOr(this.held("locationProfiles")));
    // The card goes first: main pictures cleared while it still held the picture would take it straight back.
    this.editBoards(new Map([[item.boardId, (b: Board) => withoutCardPhoto(b, item)]]));
    this.store.update({ charPhotos: cleared.charPhotos });
    this.session.setHeldValue?.("locationProfiles", cleared.locationProfiles);
    this.session.markUnsaved?.();
  }

  // ---- the cascade --------------------------------------------------------

  private scope(): NameScope {
    const records: Record<string, unknown> = { ...this.records() };
    for (const key of HELD_NAME_KEYS) {
      const v = this.held(key);
      if (v !== undefined) records[key] = v;
    }
    return { boards: this.boards(), records };
  }

  private rename(kind: NameKind, old: string, next: string, known: readonly string[]): string | null {
    const outcome = renameName(kind, this.scope(), old, next, known);
    if (outcome.kind === "clash") return outcome.name;
    if (outcome.kind === "renamed") this.apply(outcome.change);
    return null;
  }

  private apply(change: CascadeChange): void {
    const mine: Partial<CharacterRecords> = {};
    for (const [key, value] of Object.entries(change.records)) {
      if (MINE.has(key)) (mine as Record<string, unknown>)[key] = value;
      else this.session.setHeldValue?.(key as ContributedKey, value);
    }
    this.store.update(mine);
    const byId = new Map(change.boards.map((b) => [b.id, b]));
    this.editBoards(new Map(change.changedBoards.map((id) => [id, () => byId.get(id)!])));
    this.session.markUnsaved?.();
  }

  /** Edits boards by id, the active one live; the board list is written once. */
  private editBoards(edits: ReadonlyMap<string, (b: Board) => Board>): void {
    if (edits.size === 0) return;
    const edit = (b: Board) => edits.get(b.id)?.(b) ?? b;
    if (this.session.updateEveryBoard) this.session.updateEveryBoard(edit);
    else this.session.updateActiveBoard(edit);
  }

  // ---- board edits and their undo --------------------------------------

  /** The entries' scene links, lent to every board edit so they follow their slots and cards. */
  scopeSource(): SlotScopeSource {
    // The location notebooks as the last read lent them: only a change the edit made to those goes back.
    let lent: unknown = undefined;
    return {
      id: "characters",
      read: () => {
        const r = this.records();
        lent = this.held("locationProfiles");
        return {
          profiles: {
            charProfiles: r.charProfiles,
            charFacts: r.charFacts,
            charBackstory: r.charBackstory,
            locationProfiles: isPlainObject(lent) ? (lent as Record<string, Record<string, unknown>>) : NO_LOCATIONS,
          },
        };
      },
      write: (scope: SlotScope) => {
        const p = scope.profiles;
        if (!p) return;
        if (this.store.update({ charProfiles: p.charProfiles, charFacts: p.charFacts, charBackstory: p.charBackstory }))
          this.session.markUnsaved?.();
        // The location notebooks' links moved with the edit go back to their owner.
        if (isPlainObject(lent) && p.locationProfiles !== lent) this.session.setHeldValue?.("locationProfiles", p.locationProfiles);
      },
    };
  }

  /** The entries' scene links as a board edit's undo step keeps them; the entries' texts are not part of it. */
  undoOwner(): UndoOwner<SceneLinks> {
    return {
      id: "characterSceneLinks",
      snapshot: () => sceneLinksOf(this.records()),
      restore: (links) => {
        const r = this.records();
        const back = withSceneLinks(r, links);
        if (back !== r)
          this.store.update({ charProfiles: back.charProfiles, charFacts: back.charFacts, charBackstory: back.charBackstory });
      },
    };
  }

  // ---- the project key owner ---------------------------------------------

  /** The owner of the characters' project keys. */
  owner(): ProjectKeyOwner {
    return {
      owner: "characters",
      keys: CHARACTER_KEYS as readonly ContributedKey[],
      receive: (values, context) => this.receive(values as Partial<Record<CharacterKey, unknown>>, context),
      read: () => this.records(),
      reset: () => {
        this.store.reset();
        this.lastActive = null;
        this.headings = null;
      },
    };
  }

  private receive(values: Partial<Record<CharacterKey, unknown>>, context: HandBackContext): void {
    this.store.receive(values, context.namespace);
    this.lastActive = context.activeBoardId || null;
    this.headings = null;
    const boards = Array.isArray(context.record.planners) ? (context.record.planners as Board[]) : [];
    const active = boards.find((b) => isPlainObject(b) && b.id === context.activeBoardId);
    if (active) this.store.update({ charProfiles: carryOverMotivations(this.records().charProfiles, active) });
  }

  // ---- following the page ------------------------------------------------

  /** Follows the session until the returned function is called. */
  follow(): () => void {
    const stopSession = this.session.subscribe(() => this.onChange());
    const stopStore = this.store.subscribe(() => this.onChange());
    return () => {
      stopSession();
      stopStore();
    };
  }

  private onChange(): void {
    if (this.following) return;
    const st = this.session.getState();
    if (!st.ready || st.loading) return;
    this.following = true;
    try {
      this.followBoardSwitch(st);
      this.followHeadings();
      this.followPictures();
    } finally {
      this.following = false;
    }
  }

  private followBoardSwitch(st: CharacterSessionState): void {
    const to = st.activeBoardId;
    const from = this.lastActive;
    this.lastActive = to;
    if (from === null || to === null || from === to) return;
    const r = this.records();
    const boards = this.boards();
    const switched = switchBoardRefs(
      { charProfiles: r.charProfiles, charFacts: r.charFacts, charBackstory: r.charBackstory },
      from,
      to,
      boards.some((b) => b.id === from),
      buildUidIndex(boards),
    ) as Partial<CharacterRecords>;
    const active = this.activeBoard();
    if (active && switched.charProfiles) switched.charProfiles = carryOverMotivations(switched.charProfiles, active);
    this.store.update(switched);
    this.headings = null;
  }

  private followHeadings(): void {
    const board = this.activeBoard();
    if (!board) return;
    const notes = { notes: board.notes, stackNotes: board.stackNotes };
    if (this.headings && this.lastNotes && this.lastNotes.notes === notes.notes && this.lastNotes.stackNotes === notes.stackNotes) return;
    this.lastNotes = notes;
    const { memory, fills } = locationsFromHeadings(this.headings, board, this.allLocations(), this.headingOf);
    this.headings = memory;
    if (fills.length === 0) return;
    this.session.updateActiveBoard((b) => {
      let out = b;
      for (const f of fills) {
        if (f.stack === null) {
          if (!fieldOf(out, "slotLocations")[f.slot]) out = setSlotField(out, "slotLocations", f.slot, f.location);
          continue;
        }
        const stacks = [...fieldOf(out, "stackLocations")];
        const row = Array.isArray(stacks[f.slot]) ? [...(stacks[f.slot] as unknown[])] : [];
        if (row[f.stack]) continue;
        row[f.stack] = f.location;
        stacks[f.slot] = row;
        out = { ...out, stackLocations: stacks as Board["stackLocations"] };
      }
      return out;
    });
  }

  private followPictures(): void {
    const r = this.records();
    const inputs = [
      ...this.boards(),
      r.extraChars,
      r.charProfiles,
      r.charPhotos,
      this.held("locationProfiles"),
      this.held("extraLocations"),
    ];
    const last = this.lastPictureInputs;
    if (last.length === inputs.length && last.every((v, i) => v === inputs[i])) return;
    this.lastPictureInputs = inputs;
    const picked = automaticPictures(this.boards(), this.knownCharacters(), this.allLocations(), objectOr(this.held("locationProfiles")));
    if (picked.charPhotos) this.store.update({ charPhotos: picked.charPhotos });
    if (picked.locationProfiles) this.session.setHeldValue?.("locationProfiles", picked.locationProfiles);
  }
}
