// The Adventures of Sherlock Holmes planned as a season: six cases, one track
// each, and the season's spine on a seventh. Every card holds a short summary
// written for this application; no line of the stories is quoted.

import type { ChapterRecord } from "../model/chapterBoard";

export const HOLMES = "Sherlock Holmes";
export const WATSON = "Dr John Watson";
export const ADLER = "Irene Adler";
export const KING = "The King of Bohemia";
export const WILSON = "Jabez Wilson";
export const CLAY = "John Clay";
export const MARY = "Mary Sutherland";
export const WINDIBANK = "James Windibank";
export const MCCARTHY = "James McCarthy";
export const TURNER = "John Turner";
export const OPENSHAW = "John Openshaw";
export const ST_CLAIR = "Neville St Clair";
export const MRS_ST_CLAIR = "Mrs St Clair";

export const SPINE = "Season Spine";
const METHOD = "Act I: The Method";
const LIMITS = "Act II: The Limits";
const JUDGEMENT = "Act III: The Judgement";

type Scene = [title: string, place: string, cast: string[], summary: string, tension: number];
type Episode = { track: string; color: string; scenes: Scene[] };

export const EPISODES: Episode[] = [
  {
    track: "A Scandal in Bohemia",
    color: "#7c3aed",
    scenes: [
      [
        "A Masked Visitor",
        "Baker Street",
        [HOLMES, WATSON, KING],
        "A masked client turns out to be a king about to marry; a photograph of him with a former lover could ruin the match.",
        2,
      ],
      [
        "The Groom in Disguise",
        "St Monica's Church",
        [HOLMES, ADLER],
        "Disguised as a groom, Holmes watches Irene Adler hurry to a church and is pulled in to witness her wedding.",
        3,
      ],
      [
        "The False Fire",
        "Briony Lodge",
        [HOLMES, WATSON, ADLER],
        "Watson throws a smoke rocket on cue; at the cry of fire Irene glances at the hiding place of the photograph.",
        4,
      ],
      [
        "Good Night, Mister Sherlock",
        "Baker Street",
        [HOLMES, ADLER],
        "A slim youth wishes Holmes good night on his own doorstep. He cannot place the voice.",
        3,
      ],
      [
        "The Empty Frame",
        "Briony Lodge",
        [HOLMES, WATSON, KING, ADLER],
        "Irene has gone abroad with her husband, leaving a letter and a portrait of herself. Holmes asks for the portrait as his fee.",
        3,
      ],
      [
        "The Woman",
        "Baker Street",
        [HOLMES, WATSON],
        "Watson notes that Holmes speaks of her only as the woman, the one who outwitted him.",
        1,
      ],
    ],
  },
  {
    track: "The Red-Headed League",
    color: "#c2410c",
    scenes: [
      [
        "A League for Red Hair",
        "Baker Street",
        [HOLMES, WATSON, WILSON],
        "A pawnbroker was paid to copy an encyclopedia for a society of red-haired men, until the office shut without warning.",
        2,
      ],
      [
        "The Assistant Who Works for Half",
        "Saxe-Coburg Square",
        [HOLMES, WATSON, CLAY],
        "Holmes taps the pavement outside the shop and sees the knees of the assistant's trousers.",
        3,
      ],
      [
        "A Violin Afternoon",
        "St James's Hall",
        [HOLMES, WATSON],
        "Holmes spends the afternoon at a concert, and asks Watson to come armed that night.",
        2,
      ],
      [
        "The Vault",
        "The City Bank",
        [HOLMES, WATSON],
        "In the dark of a bank cellar stacked with French gold, the watchers wait by a loose flagstone.",
        4,
      ],
      [
        "Up Through the Floor",
        "The City Bank",
        [HOLMES, WATSON, CLAY],
        "A hand rises from the floor; the assistant, a wanted thief, is taken at the end of his tunnel.",
        5,
      ],
      [
        "How It Was Done",
        "Baker Street",
        [HOLMES, WATSON],
        "Holmes explains the league was a lure to empty the shop for the tunnelling.",
        1,
      ],
    ],
  },
  {
    track: "A Case of Identity",
    color: "#0f766e",
    scenes: [
      [
        "The Vanished Fiancé",
        "Baker Street",
        [HOLMES, WATSON, MARY],
        "A short-sighted typist's fiancé disappeared on their wedding morning; she will wait for him.",
        2,
      ],
      [
        "Typed Letters",
        "Baker Street",
        [HOLMES, WATSON],
        "The missing man's letters are typed, even the signature, and his clothes and whiskers sound like a disguise.",
        3,
      ],
      [
        "The Stepfather Calls",
        "Baker Street",
        [HOLMES, WINDIBANK],
        "Holmes shows the stepfather that his own typewriter wrote the letters.",
        4,
      ],
      [
        "No Crime in Law",
        "Baker Street",
        [HOLMES, WINDIBANK],
        "The stepfather courted her in disguise to keep her income at home. Holmes can do nothing but reach for a whip.",
        4,
      ],
      [
        "Leave Her Her Illusion",
        "Baker Street",
        [HOLMES, WATSON],
        "Holmes decides she would not believe the truth, and keeps it from her.",
        2,
      ],
    ],
  },
  {
    track: "The Boscombe Valley Mystery",
    color: "#15803d",
    scenes: [
      [
        "A Telegram to the West",
        "A Train to Ross",
        [HOLMES, WATSON],
        "A young man is charged with killing his father by a pool; the evidence looks damning.",
        2,
      ],
      [
        "The Son's Story",
        "Hereford Gaol",
        [HOLMES, MCCARTHY],
        "The son says his father cried a strange word and spoke of a rat before he died.",
        3,
      ],
      [
        "Footprints by the Pool",
        "Boscombe Pool",
        [HOLMES, WATSON],
        "Holmes reads the trampled ground on hands and knees: a tall, left-handed man who limps.",
        4,
      ],
      [
        "The Dying Landowner",
        "The Hatherley Hotel",
        [HOLMES, TURNER],
        "A wealthy neighbour, ill and near death, confesses to the killing: the dead man had blackmailed him for years.",
        5,
      ],
      [
        "Holmes Judges",
        "The Hatherley Hotel",
        [HOLMES, WATSON, TURNER],
        "Holmes frees the son without naming the confessor, leaving him to a higher court.",
        3,
      ],
    ],
  },
  {
    track: "The Five Orange Pips",
    color: "#ea580c",
    scenes: [
      [
        "A Storm and a Client",
        "Baker Street",
        [HOLMES, WATSON, OPENSHAW],
        "On a stormy night a young man tells of an uncle and a father who each died after receiving five dried orange pips.",
        3,
      ],
      [
        "The Third Envelope",
        "Baker Street",
        [HOLMES, OPENSHAW],
        "Now the pips have come to him. Holmes sends him home at once with orders to act.",
        4,
      ],
      [
        "News in the Morning",
        "Baker Street",
        [HOLMES, WATSON],
        "The paper reports the client drowned that night near Waterloo Bridge. Holmes takes it as a personal wound.",
        5,
      ],
      [
        "Tracing the Ship",
        "Lloyd's Registers",
        [HOLMES],
        "Holmes follows the postmarks to a sailing ship and sends the killers their own five pips.",
        4,
      ],
      ["Lost at Sea", "Baker Street", [HOLMES, WATSON], "The ship never reaches port; the sea delivers the only sentence.", 2],
    ],
  },
  {
    track: "The Man with the Twisted Lip",
    color: "#1d4ed8",
    scenes: [
      [
        "An Opium Den",
        "Upper Swandam Lane",
        [WATSON, HOLMES],
        "Fetching a friend from an opium den, Watson finds Holmes there in disguise, on another case.",
        2,
      ],
      [
        "A Husband at the Window",
        "Upper Swandam Lane",
        [MRS_ST_CLAIR],
        "A wife saw her husband at an upstairs window of the den, crying out, before he vanished.",
        4,
      ],
      [
        "The Beggar in the Room",
        "The Cedars",
        [HOLMES, WATSON, MRS_ST_CLAIR],
        "The only man found is a disfigured beggar; the husband's coat lies in the river, weighted with coins.",
        3,
      ],
      [
        "A Night of Shag Tobacco",
        "The Cedars",
        [HOLMES, WATSON],
        "Holmes sits up all night over a pile of cushions and his pipe, and at dawn he has it.",
        3,
      ],
      [
        "The Sponge",
        "Bow Street Cells",
        [HOLMES, ST_CLAIR],
        "He washes the beggar's face: the missing husband, who earned more begging than working.",
        5,
      ],
      [
        "A Quiet Bargain",
        "Bow Street Cells",
        [HOLMES, ST_CLAIR],
        "No crime was done; the beggar is given up for good in exchange for silence.",
        2,
      ],
    ],
  },
];

const SPINE_SCENES: Scene[] = [
  [
    "A Marriage and an Absence",
    "Baker Street",
    [WATSON, HOLMES],
    "Watson has married and moved out; each case brings him back through the old door.",
    1,
  ],
  [
    "The Method Shown",
    "Baker Street",
    [HOLMES, WATSON],
    "From a hat, a sleeve or a footprint, Holmes reasons to a life: the season shows his method at work.",
    2,
  ],
  [
    "Beaten Once",
    "Briony Lodge",
    [HOLMES, ADLER],
    "A woman outplays him, and he is glad to say so: the limit of the method is other minds.",
    3,
  ],
  ["Too Late Once", "Baker Street", [HOLMES], "A client he sent away dies the same night: the limit of the method is time.", 4],
  [
    "The Law and the Right",
    "Baker Street",
    [HOLMES, WATSON],
    "Again and again Holmes decides for himself what should follow the truth: mercy, silence, or nothing.",
    4,
  ],
  [
    "Watson Writes It Down",
    "Watson's Study",
    [WATSON],
    "The chronicler chooses which cases to tell, and how, and the season ends in his hand.",
    2,
  ],
];

const swt = (t: number) =>
  ({ s: t >= 4 ? "Acceleration" : t <= 2 ? "Deceleration" : "Static", w: t >= 4 ? "High" : t <= 2 ? "Low" : "Medium", t }) as const;

function actAt(slot: number): string {
  return slot < 17 ? METHOD : slot < 35 ? LIMITS : JUDGEMENT;
}

const scenes = [
  ...EPISODES.flatMap((e) => e.scenes.map((s) => ({ s, track: e.track, color: e.color }))),
  ...SPINE_SCENES.map((s) => ({ s, track: SPINE, color: "#334155" })),
];

export const HOLMES_SEASON: ChapterRecord[] = scenes.map(({ s: [title, place, cast, summary, t], track, color }, i) => ({
  title: `${track}: ${title}`,
  track,
  act: actAt(i),
  color,
  swt: swt(t),
  beats: [{ title, prose: summary, status: "done", chars: cast, location: place, synopsis: summary.split(". ")[0] }],
}));

function notebook(track: string, notes: readonly [string, string][]): ChapterRecord[] {
  return notes.map(([title, text]) => ({ title, track, act: "Notes", color: "#64748b", beats: [{ title, prose: text }] }));
}

export const HOLMES_CHARACTERS = notebook("Characters", [
  [HOLMES, "A consulting detective who reasons from small things to large ones, bored without a problem."],
  [WATSON, "A doctor, lately married, who goes along and writes it all down."],
  [ADLER, "A singer who outwits the detective and leaves on her own terms."],
]);

export const HOLMES_PLACES = notebook("London and the Cases", [
  ["Baker Street", "The sitting room where every case begins: a client, a problem, a pipe."],
  ["The City", "Banks, pawnshops and offices: where money hides and where it is dug for."],
  ["The Country", "Pools, lodges and lonely houses, where old debts come due."],
]);

export const HOLMES_DEVELOPMENT = notebook("Development", [
  ["Order of cases", "Open on the case he loses, so the season's question is where the method ends."],
  ["Watson's thread", "Keep his marriage in the background of every episode; let him arrive from elsewhere."],
  ["Endings", "Three cases end without an arrest. Make each choice Holmes's own."],
]);
