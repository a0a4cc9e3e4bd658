// The Wonderful Wizard of Oz as a plan: its twenty-four chapters, each with
// a title and a short summary written for this application (no line of the
// book is quoted), the Wicked Witch's side of the story, and notebooks.

import type { ChapterRecord } from "../model/chapterBoard";

export const DOROTHY = "Dorothy";
export const TOTO = "Toto";
export const SCARECROW = "The Scarecrow";
export const TIN_WOODMAN = "The Tin Woodman";
export const LION = "The Cowardly Lion";
export const WIZARD = "The Wizard";
export const WITCH = "The Wicked Witch of the West";
export const GLINDA = "Glinda";

const TRACK = "The Road to the Emerald City";
const FOUR = [DOROTHY, TOTO, SCARECROW, TIN_WOODMAN, LION];

type Chapter = [title: string, place: string, cast: string[], summary: string, tension: number, stage?: string];

const CHAPTERS: Chapter[] = [
  [
    "Grey Kansas",
    "Kansas",
    [DOROTHY, TOTO],
    "Dorothy lives with her aunt and uncle on the flat grey prairie. A cyclone lifts the house with Dorothy and her dog inside and carries it away.",
    3,
    "Ordinary World",
  ],
  [
    "A Landing in the East",
    "Munchkin Country",
    [DOROTHY, TOTO],
    "The house comes down on the Wicked Witch of the East and kills her. The Good Witch of the North gives Dorothy the dead witch's silver shoes and sends her to the Emerald City for help.",
    3,
    "Call to Adventure",
  ],
  [
    "A Scarecrow in the Corn",
    "Munchkin Country",
    [DOROTHY, TOTO, SCARECROW],
    "On the yellow brick road Dorothy lifts a talking scarecrow off his pole. He joins her to ask the Wizard for brains.",
    2,
    "Crossing the Threshold",
  ],
  [
    "Through the Forest",
    "The Forest",
    [DOROTHY, SCARECROW],
    "The road grows rough; the Scarecrow stumbles and talks of how he was made.",
    2,
  ],
  [
    "The Rusted Man",
    "The Forest",
    [DOROTHY, SCARECROW, TIN_WOODMAN],
    "They oil a woodman of tin rusted stiff in the rain. He comes along to ask for a heart.",
    2,
    "Tests, Allies, Enemies",
  ],
  [
    "The Lion's Roar",
    "The Forest",
    [...FOUR],
    "A lion leaps out and strikes; Dorothy slaps his nose and he admits he is a coward. He joins them to ask for courage.",
    3,
  ],
  [
    "The Ditch and the Kalidahs",
    "The Forest",
    [...FOUR],
    "The friends cross a great ditch on a felled tree and send beasts with bears' bodies and tigers' heads tumbling after them.",
    4,
  ],
  [
    "The Poppy Field",
    "The Poppy Field",
    [...FOUR],
    "A field of red flowers puts Dorothy, Toto and the Lion to sleep. The two who do not breathe carry Dorothy out.",
    4,
  ],
  [
    "The Queen of the Field Mice",
    "The Poppy Field",
    [SCARECROW, TIN_WOODMAN, LION],
    "The Woodman saves a queen of mice from a wildcat; her subjects pull the sleeping Lion out on a truck.",
    3,
  ],
  [
    "Green Spectacles",
    "The Emerald City",
    [...FOUR],
    "At the gates of the city every visitor is locked into green spectacles. The friends are admitted to ask for an audience.",
    2,
    "Approach to the Inmost Cave",
  ],
  [
    "Four Audiences",
    "The Emerald City",
    [...FOUR, WIZARD],
    "The Wizard appears to each in a different shape, and gives all four the same price: kill the Wicked Witch of the West.",
    3,
  ],
  [
    "The Witch's Country",
    "The Winkie Country",
    [...FOUR, WITCH],
    "The witch sees them coming and sends her servants against them one after another. At last her winged monkeys take Dorothy prisoner.",
    5,
    "Ordeal",
  ],
  [
    "Water on the Witch",
    "The Witch's Castle",
    [DOROTHY, WITCH],
    "The witch tricks one shoe from Dorothy. In anger Dorothy throws a bucket of water over her, and the witch melts away.",
    5,
  ],
  [
    "Mending the Friends",
    "The Winkie Country",
    [...FOUR],
    "The freed Winkies help mend the Scarecrow and the Woodman. Dorothy finds the golden cap that commands the monkeys.",
    3,
    "Reward",
  ],
  [
    "The Winged Monkeys' Story",
    "The Winkie Country",
    [...FOUR],
    "The monkeys carry the friends back and tell how they came to be bound to the cap.",
    2,
  ],
  [
    "Behind the Screen",
    "The Emerald City",
    [...FOUR, WIZARD],
    "Toto knocks over a screen and reveals the Wizard as an old man from Omaha who came by balloon.",
    4,
  ],
  [
    "Brains, a Heart, Courage",
    "The Emerald City",
    [SCARECROW, TIN_WOODMAN, LION, WIZARD],
    "The Wizard gives the three what they asked for, in bran and pins, silk and sawdust, and a drink in a green dish. Each is content.",
    2,
  ],
  [
    "The Balloon Leaves",
    "The Emerald City",
    [DOROTHY, TOTO, WIZARD],
    "The Wizard's balloon rises before Dorothy can climb in, and he sails off alone.",
    4,
    "The Road Back",
  ],
  [
    "The Fighting Trees",
    "The South Road",
    [...FOUR],
    "Setting out south to find Glinda, the friends are grabbed by trees that guard a forest.",
    3,
  ],
  [
    "The China Country",
    "The China Country",
    [...FOUR],
    "They climb a wall into a land of little porcelain people who crack if they fall.",
    2,
  ],
  [
    "The King of the Beasts",
    "The Forest",
    [LION],
    "The Lion kills a giant spider that terrorises the forest animals, and promises to come back and rule them.",
    4,
  ],
  [
    "Over the Hill",
    "The Quadling Country",
    [...FOUR],
    "Armless men with shooting heads block a hill; the last wish of the golden cap has the monkeys carry the friends over.",
    3,
  ],
  [
    "Glinda's Palace",
    "The Quadling Country",
    [...FOUR, GLINDA],
    "Glinda tells Dorothy the silver shoes could have taken her home from the first day. Each friend goes to a kingdom of his own.",
    2,
    "Resurrection",
  ],
  [
    "Home Again",
    "Kansas",
    [DOROTHY, TOTO],
    "Three clicks of the heels, and Dorothy is running across the Kansas prairie to her aunt; the shoes are lost in the air.",
    1,
    "Return with the Elixir",
  ],
];

const ACT = (i: number) => (i < 2 ? "Departure" : i < 17 ? "Initiation" : "Return");
const COLOR = (i: number) => (i < 2 ? "#64748b" : i < 10 ? "#ca8a04" : i < 17 ? "#15803d" : "#0369a1");

export const OZ_CHAPTERS: ChapterRecord[] = CHAPTERS.map(([title, place, cast, summary, t, stage], i) => ({
  title: `Chapter ${i + 1}: ${title}`,
  track: TRACK,
  act: ACT(i),
  ...(stage ? { stage } : {}),
  color: COLOR(i),
  swt: { s: t >= 4 ? "Acceleration" : t <= 2 ? "Deceleration" : "Static", w: t >= 4 ? "High" : t <= 2 ? "Low" : "Medium", t },
  beats: [{ title, prose: summary, status: "draft2", chars: cast, location: place, synopsis: summary.split(". ")[0] }],
}));

/** The Wicked Witch's side: what she lost, and the five waves she sends. */
export const WITCH_CAMPAIGN: ChapterRecord[] = (
  [
    ["Act I: The Loss", "Her Sister Falls", "News comes west that a falling house has killed the Witch of the East."],
    ["Act I: The Loss", "The Shoes Walk Away", "The silver shoes she wanted are on a girl's feet, walking towards the Emerald City."],
    ["Act II: The Five Waves", "Wolves", "Forty wolves sent to tear the travellers apart; the Woodman's axe meets each."],
    ["Act II: The Five Waves", "Crows", "Forty crows to peck out their eyes; the Scarecrow wrings every neck."],
    ["Act II: The Five Waves", "Bees", "A swarm of black bees breaks its stings on tin and straw."],
    ["Act II: The Five Waves", "Winkie Soldiers", "Her own slaves march out and run from the Lion's roar."],
    ["Act II: The Five Waves", "Winged Monkeys", "The golden cap's third wish: the monkeys scatter the friends and bring Dorothy in."],
  ] as const
).map(([act, title, text]) => ({ title, track: "The Witch's Plan", act, color: "#166534", beats: [{ title, prose: text }] }));

function notebook(track: string, notes: readonly [string, string][]): ChapterRecord[] {
  return notes.map(([title, text]) => ({ title, track, act: "Notes", color: "#64748b", beats: [{ title, prose: text }] }));
}

export const OZ_CHARACTERS = notebook("Characters", [
  [DOROTHY, "A Kansas girl who wants only to go home; practical, kind and braver than she knows."],
  [SCARECROW, "Made of straw and sure he has no brains, he has most of the good ideas."],
  [TIN_WOODMAN, "Once a man who loved, now tin and sure he has no heart; he weeps over a crushed beetle."],
  [LION, "Sure he is a coward, he is afraid every time and goes forward anyway."],
  [WIZARD, "A showman from Omaha who rules by appearances."],
  [WITCH, "One-eyed ruler of the west, who wants the silver shoes and fears water."],
]);

export const OZ_PLACES = notebook("Places and Themes", [
  ["Kansas", "Grey, flat and hard; the home Dorothy chooses over every wonder."],
  ["The Emerald City", "Green because everyone wears green spectacles: a city made of belief."],
  ["The Winkie Country", "Yellow land in the west where the witch keeps her slaves."],
  ["What they already had", "Each friend proves he has the gift he asks for before the Wizard hands it over."],
]);
