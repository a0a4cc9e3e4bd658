// Generated projects the size of a finished novel or a long series: boards
// of scene cards with prose, characters on every card, and one long beat.
import { randomUUID } from "node:crypto";

// Words of about the length of a novel's, so that the file's size per word is a real manuscript's.
const LEXICON = (
  "the rain fell across harbour lanterns while she waited quietly for news about the schooner that had " +
  "not returned since winter and her brother stood beside windows counting fishing boats against restless " +
  "water wondering whether letters would arrive before morning or never at all so they kept the kitchen " +
  "fire burning through another sleepless night listening to shutters"
).split(" ");

/** Deterministic words: the same seed gives the same prose on every run. */
function words(seed, count) {
  const out = new Array(count);
  let x = seed * 2654435761 + 1;
  for (let i = 0; i < count; i++) {
    x = (x * 1103515245 + 12345) >>> 0;
    out[i] = LEXICON[x % LEXICON.length];
  }
  return out;
}

/** Prose of `count` words in paragraphs of about a hundred, as the Beat Writer keeps it. */
export function proseHtml(seed, count, beatId = randomUUID()) {
  const all = words(seed, count);
  const paragraphs = [];
  for (let i = 0; i < all.length; i += 100) {
    const p = all.slice(i, i + 100);
    p[0] = p[0][0].toUpperCase() + p[0].slice(1);
    paragraphs.push(`<p>${p.join(" ")}.</p>`);
  }
  return `<span data-beat-id="${beatId}" style="display:none"></span>${paragraphs.join("")}`;
}

const CHARACTERS = Array.from({ length: 60 }, (_, i) => `Character ${i + 1}`);

function bigBoard(b, slots, wordsPerSlot, firstBeatWords, beatVersions) {
  const id = randomUUID();
  const beatIds = Array.from({ length: slots }, () => randomUUID());
  // Every fourth scene keeps an earlier take of its prose, as a writer's scenes do.
  for (let i = 3; i < slots; i += 4) {
    beatVersions[beatIds[i]] = [
      {
        ts: 1767600000000 + b * slots + i,
        label: "Earlier take",
        kind: "Darker",
        html: proseHtml(b * 100000 + i + 7, wordsPerSlot, beatIds[i]),
      },
    ];
  }
  return {
    id,
    name: `Book ${b + 1}`,
    slotIds: Array.from({ length: slots }, () => -1),
    slotUids: Array.from({ length: slots }, (_, i) => `${id}-card-${i}`),
    titles: Array.from({ length: slots }, (_, i) => `Scene ${i + 1}`),
    notes: Array.from({ length: slots }, (_, i) =>
      proseHtml(b * 100000 + i, b === 0 && i === 0 && firstBeatWords ? firstBeatWords : wordsPerSlot, beatIds[i]),
    ),
    beatDescs: Array.from({ length: slots }, (_, i) => `What happens in scene ${i + 1}, in a line.`),
    statuses: Array.from({ length: slots }, (_, i) => (i % 3 === 0 ? "draft1" : null)),
    sceneChars: Array.from({ length: slots }, (_, i) => [CHARACTERS[i % 60], CHARACTERS[(i * 7) % 60]]),
    chapterTitles: Array.from({ length: slots }, (_, i) => (i % 20 === 0 ? `Part ${i / 20 + 1}` : null)),
  };
}

/**
 * A project of `boards` boards of `slots` scene cards holding `words` words
 * of live prose in all, and earlier takes of a quarter of the scenes; the
 * first card of the first board holds `beatWords` of them when given.
 */
export function bigProject({ boards, slots, words: total, beatWords = 0 }) {
  const cards = boards * slots;
  const wordsPerSlot = Math.max(1, Math.round((total - beatWords) / Math.max(1, cards - (beatWords ? 1 : 0))));
  const beatVersions = {};
  const planners = Array.from({ length: boards }, (_, b) => bigBoard(b, slots, wordsPerSlot, beatWords, beatVersions));
  return {
    version: 2,
    containerId: randomUUID(),
    savedAt: "2026-01-05T09:00:00.000Z",
    planners,
    activeId: planners[0].id,
    charColors: Object.fromEntries(
      CHARACTERS.map((c, i) => [c, `#${(((i + 1) * 2654435761) >>> 8).toString(16).padStart(6, "0").slice(-6)}`]),
    ),
    charNotes: Object.fromEntries(CHARACTERS.map((c) => [c, `${c} keeps a secret the story will need.`])),
    beatVersions,
    savedBy: "1.11.7",
  };
}
