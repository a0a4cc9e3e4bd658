// The Adventures of Sherlock Holmes as an example record: a season board of
// six episodes and the season's spine, one saved view per episode and one for
// the spine, and notebooks of people, places and development.

import { chapterBoard } from "../model/chapterBoard";
import { examplePicture, type StoryExample } from "../model/storyExample";
import {
  ADLER,
  EPISODES,
  HOLMES,
  HOLMES_CHARACTERS,
  HOLMES_DEVELOPMENT,
  HOLMES_PLACES,
  HOLMES_SEASON,
  SPINE,
  WATSON,
} from "./holmesSeason";

const SEASON = "demo-sh-season";
const MADE_AT = Date.UTC(2024, 0, 15, 9, 0, 0);

/** The Adventures of Sherlock Holmes as a season. */
export function holmesStory(): StoryExample {
  const season = chapterBoard({ id: SEASON, name: "Season One", style: "book", uidPrefix: "sh" }, HOLMES_SEASON);
  const notes = (id: string, name: string, records: typeof HOLMES_CHARACTERS) =>
    chapterBoard({ id, name, style: "plain", uidPrefix: id, backstage: true }, records);
  const tracks = [...EPISODES.map((e) => e.track), SPINE];
  const view = (i: number, name: string, only: string) => ({
    id: `sv-sh-${i}`,
    name,
    boardId: SEASON,
    boardName: "Season One",
    tracks: Object.fromEntries(tracks.map((t) => [t, { height: "full", hidden: t !== only }])),
    newTrackPolicy: "hide",
    createdAt: MADE_AT + i * 60_000,
  });
  const motivation = (id: string, type: string, text: string) => ({ id, type, text });
  return {
    title: "The Adventures of Sherlock Holmes",
    medium: "Books",
    description:
      "The first six cases planned as a season: one track per episode and a seventh for the season's spine, with a saved view for each and notebooks beside them.",
    planners: [
      season,
      notes("demo-sh-chars", "Characters", HOLMES_CHARACTERS),
      notes("demo-sh-places", "London and the Cases", HOLMES_PLACES),
      notes("demo-sh-dev", "Development", HOLMES_DEVELOPMENT),
    ],
    values: {
      charProfiles: {
        [HOLMES]: [
          motivation("sh-h1", "what", "A problem worth his mind."),
          motivation("sh-h2", "fear", "Stagnation: a day with nothing to solve."),
        ],
        [WATSON]: [motivation("sh-w1", "what", "To see his friend at work, and to set it down truly.")],
        [ADLER]: [motivation("sh-a1", "what", "Her freedom, and her protection against a king.")],
      },
      charColors: { [HOLMES]: "#1e293b", [WATSON]: "#a16207", [ADLER]: "#be185d" },
      charPhotos: { [HOLMES]: examplePicture("sherlock-holmes/characters/sherlock-holmes.svg") },
      savedViews: [...EPISODES.map((e, i) => view(i + 1, e.track, e.track)), view(0, "The Spine Alone", SPINE)],
      defaultViewId: null,
    },
  };
}
