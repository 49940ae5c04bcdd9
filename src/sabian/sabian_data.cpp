// The 360 Sabian degrees: for each degree number its symbol and the
// interpretation addressed to the reader. A few degrees carry no
// interpretation. Some interpretations end with a blank, which is part of
// the text.
// clang-format off
#include "sabian/sabian_table.h"

namespace halvarin {

// Holds the table in zodiac order from 1 Aries to 30 Pisces, so the entry at index i carries
// number i + 1 and each sign fills thirty consecutive entries. Number 211, for example, sits at
// index 210: 210 / 30 = 7 with remainder 0, the first degree of the eighth sign, Scorpio. Keep
// number, position and the sign comment in step when editing. An initializer too many fails to
// compile, but a dropped one compiles and leaves a value-initialized entry at the end. Adjacent
// literals join with nothing between them, so each piece needs its own trailing space, and a lost
// comma would merge symbol and interpretation.
const std::array<SabianEntry, 360> kSabianData = {{

    // Aries
    {1,  // 1 Aries
     "A woman has risen out of the ocean, a seal is embracing her.",
     "At the very first degree of the zodiac, life walks out of the sea and onto the shore. "
     "The woman rising from the ocean is you emerging from a long immersion, whether in a "
     "feeling, a family or a stretch of waiting, and the seal clinging to her is the "
     "instinctive, wordless world that is reluctant to let you go. Aries starts here, with "
     "arrival rather than strategy. Resist the urge to shake off the creature that held you; "
     "its warmth is part of your strength. Whenever you begin something new, thank what "
     "carried you this far, then take the first step on dry land on your own feet."},
    {2,  // 2 Aries
     "A comedian delights a crowd gathered around him.",
     "You can break tension with a well-timed joke, and this early in Aries that talent is one "
     "of the first ways you announce yourself. A comedian works without a safety net: he tests "
     "his energy on a live crowd and learns instantly from laughter or silence. Playing for "
     "applause is how it goes wrong: laugh by laugh, you forget what you came to say. Treat "
     "humor as the door, not the whole house. Win people's ease with it, then say the serious "
     "thing while they are still listening. "},
    {3,  // 3 Aries
     "A cameo portrait of a man whose profile follows the outline of his homeland.",
     "The cameo shows a man's face carved so that its outline matches the borders of his "
     "homeland, a person and a place fused into one emblem. In the third degree of Aries the "
     "self is still young, and it is easiest to know who you are through what you stand for: a "
     "cause, a community, a heritage. That gives you unusual purpose and a face people "
     "recognize. Still, an emblem has no inner life and you do, so make sure your private "
     "feelings get a hearing. Serve the larger whole, and keep a profile that is unmistakably "
     "yours."},
    {4,  // 4 Aries
     "Two lovers walk together along a quiet, secluded path.",
     "You discover much of who you are through the person walking next to you. The two lovers "
     "on their hidden path are not performing for anybody; they are learning each other "
     "slowly, away from noise and opinion. Early Aries is usually loud and self-directed, so "
     "the scene comes as a surprise: initiative needs intimacy to stay human. Watch any "
     "tendency to treat closeness like a quiet café you drop into only when the world gets too "
     "much. Protect unhurried time with the people who matter, so that what you find there "
     "steers the bold moves you make in public. "},
    {5,  // 5 Aries
     "A triangle lifted on wings.",
     "Picture the simplest stable shape, a triangle, suddenly given wings. Here the fire of "
     "Aries wants an idea to leave the ground, and ideals larger than your present "
     "circumstances pull at you. The lift is genuine, but a flying triangle still depends on "
     "its three corners holding together: body, mind and spirit. Neglect one and the flight "
     "wobbles. Give your aspirations a frame, however modest, such as a daily habit or a "
     "written plan, and they will carry you much further than enthusiasm alone."},
    {6,  // 6 Aries
     "A square with one of its sides brightly lit.",
     "You tend to pour your energy into whichever part of life catches the light first, and "
     "the square lit on one side shows exactly that: a sound structure with only one face "
     "illuminated. In the sixth degree of Aries, such focus can produce fast, impressive "
     "results. What it costs is balance, perhaps a thriving career beside a neglected body, or "
     "a sharp mind beside an ignored heart. Nothing is wrong with the building; it is simply "
     "half seen. Move the lamp slowly around all four walls, and give each side its season of "
     "attention. "},
    {7,  // 7 Aries
     "A man expresses himself with success in two worlds at the same time.",
     "You can move between two very different worlds, the practical and the imaginative, the "
     "public and the private, and do well in both. The man succeeding in two realms at once "
     "shows an adaptability that Aries rarely gets credit for. The risk lies in spreading "
     "yourself thin, or in keeping the two worlds sealed off from each other as if they must "
     "never meet. Your most original work appears when they start to feed one another. Carry "
     "one lesson from your working life into your inner life this week, and one back the other "
     "way."},
    {8,  // 8 Aries
     "A broad hat with ribbons streaming in the wind, turned toward the east.",
     "This image has wind in it: a wide hat, ribbons streaming, turned toward the rising sun. "
     "It describes a temperament that faces each new day openly and lets its thoughts race out "
     "ahead. East is where light begins, and Aries adores beginnings. Yet a hat with streamers "
     "is easily snatched by a strong gust, and every fresh notion that blows past could carry "
     "you off with it. Hold on to the brim. Enjoy the excitement, but decide which road you "
     "actually mean to walk before the wind decides for you."},
    {9,  // 9 Aries
     "A seer gazing into a crystal ball.",
     "The crystal gazer looks into clear glass and sees what is not physically there. At the "
     "ninth degree, the sharp focus of Aries turns inward and becomes intuition, a sudden "
     "knowing that arrives before the reasons do. Often you sense where a situation is heading "
     "long before anyone else. Trouble begins only when the vision replaces the facts instead "
     "of guiding your search for them. Treat each hunch as a valuable first draft: write it "
     "down, act on it in a small way, and watch what the world says back. "},
    {10,  // 10 Aries
     "A teacher giving fresh forms to ancient symbols.",
     "You are likely to take something old and make it speak again. The teacher who gives new "
     "forms to ancient symbols neither throws tradition away nor recites it like a clerk; he "
     "translates. At the close of the first third of Aries, the urge to begin runs into the "
     "weight of everything that came before, and that collision is productive. Steer clear of "
     "the tired cliché on one side and empty novelty on the other. Pick one inherited idea "
     "that still moves you and explain it in words a restless teenager would actually hear."},
    {11,  // 11 Aries
     "The head of the nation presides over the country.",
     "The president of a nation holds authority because others placed it in his hands, and "
     "that is the key to this image: leadership that is granted and therefore answerable. In "
     "Aries the impulse to take charge comes naturally, but here it is measured by "
     "responsibility toward people who never signed up for your personal goals. Sometimes the "
     "role arrives before you feel ready. Accept it anyway, remembering that the office is "
     "bigger than the person holding it. Listen hardest to those who disagree, and your "
     "authority will be trusted rather than merely obeyed. "},
    {12,  // 12 Aries
     "A flight of wild geese in formation across the sky.",
     "Watch wild geese cross an autumn sky and you see separate birds flying as a single "
     "shape, each taking a turn at the point of the V. For a sign that prizes independence, "
     "this offers another kind of freedom: the freedom of moving with others toward a distant "
     "goal. Long journeys and shared ideals may call to you. Keep your own wings working while "
     "you trust the formation. Find the flock that is going where you want to go, lead when it "
     "is your turn, and rest in the slipstream when it is not."},
    {13,  // 13 Aries
     "A bomb that fails to explode",
     "This is the picture of a charge that fizzles, a bomb that was meant to go off and did "
     "not. For a sign as forceful as Aries, that can feel like failure, yet there is real "
     "wisdom in it: not every buildup of pressure needs to end in a blast. Perhaps you have a "
     "temper or a rebellious streak that climbs toward a breaking point and then stalls. "
     "Consider the stall a gift. When anger refuses to detonate, ask what it was trying to "
     "protect, and look for a way to meet that need without wrecking anything. "},
    {14,  // 14 Aries
     "A snake coils near a man and a woman.",
     "The serpent coiled near a man and a woman recalls the oldest garden story, and it points "
     "to knowledge that comes through temptation and choice. Halfway through Aries, innocence "
     "meets consequence. Your deepest lessons about desire and honesty are likely to unfold "
     "inside close relationships. The snake is not simply wicked; it stands for the awareness "
     "that choices matter and cannot be unmade. Meet that awareness together with the people "
     "you love, decide with open eyes, and resist blaming the serpent afterwards."},
    {15,  // 15 Aries
     "An Indian weaver at work on a blanket.",
     "You are capable of building things thread by thread, even within the quick, restless "
     "temper of Aries. The Indian weaver at her loom makes a blanket that is warm and useful "
     "and also carries the memory of her people in its pattern. At the midpoint of the sign, "
     "fire learns to work with its hands. Impatience is your main obstacle, because the design "
     "only shows itself once enough rows are done. Choose one long project that expresses what "
     "you value and return to it often, especially on the days when it seems to be going "
     "nowhere. "},
    {16,  // 16 Aries
     "Little brownies dance in the light of the setting sun.",
     "When the sun goes down, the old tales say, the little folk come out to dance, and for a "
     "few minutes the ordinary world is enchanted. Here Aries brushes against the playful, "
     "unseen side of life. You probably have a lively imagination and a feel for moods and "
     "atmospheres that busier people miss. Dismissing it as childish would be a loss; letting "
     "it drag you away from every duty would be another. Keep a little space at dusk for "
     "music, walking or daydreaming, because what you notice in those in-between hours often "
     "answers the problems of the day."},
    {17,  // 17 Aries
     "Two prim spinsters sit side by side.",
     "The two prim spinsters are neat, proper and a little closed, a picture of "
     "self-containment that edges toward rigidity. In fiery Aries this strikes an unexpected "
     "note: the power of restraint and self-discipline. Your independence is something you "
     "defend fiercely, sometimes at the expense of warmth. Such self-sufficiency keeps you "
     "free of tangled, unhealthy ties, and that deserves respect. Just do not let propriety "
     "become a locked room. Keep your standards high, loosen the collar now and then, and let "
     "at least one person see you laugh."},
    {18,  // 18 Aries
     "An empty hammock swaying between two trees.",
     "Between two trees an empty hammock sways, ready for someone to lie down. After the push "
     "of the early Aries degrees, the scene calls for a pause. Stopping may be hard for you, "
     "since rest can feel like wasted momentum, yet fire that never banks itself simply burns "
     "out. Rest is part of the work, not its enemy. Set aside true idleness, with no phone and "
     "no plan; after an hour in the hammock, your next move tends to look obvious. "},
    {19,  // 19 Aries
     "A magic carpet floating in the air.",
     "You have the ability to rise above the immediate situation and take in the whole "
     "landscape, like a rider on a magic carpet drifting over rooftops and rivers. In Aries, "
     "imagination is a practical tool: from above you can spot routes that people stuck at "
     "street level never see. A carpet is also a fine way to avoid whatever is waiting on the "
     "ground. Use your aerial view to plan. Then land, roll up the carpet, and walk the path "
     "you saw from the air."},
    {20,  // 20 Aries
     "A young girl feeds birds in the middle of winter.",
     "You show tenderness most clearly when someone is in need, much like a young girl "
     "scattering crumbs for birds in the snow. In Aries this is generosity as a deed rather "
     "than a sentiment. The winter setting matters, because your kindness counts most when "
     "supplies are thin and nobody is watching to reward it. Giving until you go hungry "
     "yourself helps no one for long. Offer what you can, steadily and without fuss, and trust "
     "that small acts of care keep whole communities alive through lean seasons. "},
    {21,  // 21 Aries
     "A boxer steps into the ring.",
     "The boxer ducking through the ropes has trained for months, and now he must prove it in "
     "front of everyone. Late Aries brings the nerve to compete openly and accept the risk of "
     "a public fight. Pressure may sharpen you, and a worthy opponent may bring out your best. "
     "Wisdom lies in knowing which fights are actually yours, because not every provocation "
     "deserves a round. Choose your contests carefully, respect the rules and your rivals, and "
     "fight with discipline instead of temper."},
    {22,  // 22 Aries
     "The gate that opens into the garden of desire.",
     "Before you stands a gate, and beyond it lies a garden full of everything you long for. "
     "In the later part of Aries, desire becomes conscious, something you can name and go "
     "after with all your considerable energy. A gate is also a threshold, though: once "
     "through, you must tend the garden you wanted so badly. Ask not only what you desire but "
     "what you are willing to care for day after day. Walk through with that commitment and "
     "the garden will repay you. "},
    {23,  // 23 Aries
     "A woman dressed in pastel shades carries a heavy, precious load under a veil.",
     "You carry something heavy and precious that others cannot see, and you carry it with "
     "grace. The woman in soft pastel clothing bears a veiled load, valuable and weighty, "
     "while her manner stays gentle. In Aries this speaks of responsibility borne with dignity "
     "and without complaint. Knowing when to put the load down, or to share it, is the harder "
     "skill. Protect what is precious, but do not let secrecy isolate you; one trusted person "
     "can help with the weight without needing to lift the veil."},
    {24,  // 24 Aries
     "A breeze blows a net curtain through an open window into the shape of a horn of plenty.",
     "Wind pushes through an open window, and the net curtain billows into the shape of a horn "
     "of plenty. Abundance arrives here through openness, not force. Late Aries learns that "
     "some things cannot be seized; they have to be let in. If you are used to chasing what "
     "you want, try opening the windows instead. Invite people, ideas and offers into your "
     "life, and notice how much drifts in once you stop grasping. Keep the frame clean and the "
     "curtain light. "},
    {25,  // 25 Aries
     "A promise made in two ways at once.",
     "This is the degree of the double promise, a pledge that works on two levels at once, one "
     "visible and one hidden. Your commitments tend to carry an outer result and an inner, "
     "almost spiritual meaning. In a sign where action is immediate, that is a reminder that a "
     "single step can serve more than one purpose. Keeping both promises honest takes "
     "attention, since it is easy to fulfill the outer one and quietly neglect the other. "
     "Before you agree to anything, ask what it will mean for your soul as well as for your "
     "calendar."},
    {26,  // 26 Aries
     "A man holding more gifts than his arms can carry.",
     "You tend to be offered more talents, invitations and opportunities than your arms can "
     "hold, and plenty can become its own kind of burden. The man staggering under his gifts "
     "in the twenty-sixth degree of Aries faces a pleasant but genuine problem. Trying to keep "
     "everything means dropping half of it. Decide what truly matters to you, set down or give "
     "away what you cannot use, and give the surplus away as friendship before it turns into "
     "clutter."},
    {27,  // 27 Aries
     "A lost opportunity is won back in the imagination.",
     "Imagination can recover what life let slip. Here a lost chance is won back in the mind, "
     "replayed and reworked until it turns into insight. Three degrees before Aries ends, "
     "impulsive action starts to give way to reflection. Dwelling on missed openings can be "
     "regret or rehearsal, and only you can tell which. Make it rehearsal: picture exactly how "
     "you would act next time, in detail, and you will recognize the next opportunity the "
     "moment it appears. "},
    {28,  // 28 Aries
     "A large audience left disappointed.",
     "The great audience came expecting something special and went home let down. Late in "
     "Aries, the gap between promise and delivery becomes painfully visible. At times you "
     "raise expectations you cannot meet, or find yourself in a crowd that pinned its hopes on "
     "the wrong performer. Disappointment stings, but it also clarifies. Promise a little less "
     "and deliver a little more; and when others fail you, let the letdown show you what you "
     "actually needed."},
    {29,  // 29 Aries
     "The music of the spheres sounding through the heavens.",
     "The music of the spheres is the ancient idea that the planets sing in harmony as they "
     "wheel through the sky. At the second-to-last degree of Aries, the fire that began with "
     "raw emergence reaches toward a sense of cosmic order. Patterns and rhythms behind "
     "everyday events speak to you, along with a conviction that everything is connected. "
     "Drifting off into abstraction would waste that gift. Listen for the music in ordinary "
     "things, a conversation, a walk, a meal, and tune your actions to it. "},
    {30,  // 30 Aries
     "A duck pond with its young brood paddling about.",
     "A duck pond with its brood of young is a small, protected world: calm water, a watchful "
     "mother, ducklings learning to swim. At the final degree of Aries, the bold impulse that "
     "began with a woman rising from the sea settles into a modest home of its own. "
     "Satisfaction may come from caring for something small that belongs to you. Safety is "
     "good; just do not mistake it for a ceiling. Tend your pond well, and when the brood is "
     "ready, let them paddle out into wider water."},

    // Taurus
    {31,  // 1 Taurus
     "A clear stream running down from the mountains.",
     "You begin Taurus like a mountain stream: cold, clear and newly released from the snow, "
     "running downhill toward valleys that need it. The first degree of an earth sign carries "
     "purity of purpose, and your resources, talents and affections are still close to their "
     "source. Every stream picks up silt as it travels, and you will gather possessions, "
     "habits and obligations too. Keep finding your way back to whatever refreshes you, "
     "whether that is solitude, landscape or simple honest work, so that it can water the "
     "fields of your ordinary days. "},
    {32,  // 2 Taurus
     "An electrical storm breaks over the land.",
     "The electrical storm splits the sky, charges the air and breaks a long spell of heat. "
     "For Taurus, the most settled of signs, this second degree brings a jolt of energy that "
     "refuses to stay polite. Events may upend plans you made carefully, and your first "
     "instinct could be to dig in. Farmers know better: lightning enriches the soil, and rain "
     "follows thunder. Let the disturbance pass through rather than bracing against it, and "
     "look at how green the fields are the next morning."},
    {33,  // 3 Taurus
     "Steps leading up to a lawn thick with blooming clover.",
     "Climb a short flight of steps and you come out onto a lawn thick with flowering clover, "
     "humming with bees. Early Taurus rewards effort with plain, sweet abundance rather than "
     "dazzling prizes. Progress for you comes stair by stair, and each landing brings a little "
     "more ease. Skipping stairs in a hurry is one way to miss it; failing to see the luck "
     "already growing around your feet is another. Sit down on the grass once in a while, and "
     "let gratitude for small gains become the ground for bigger ones. "},
    {34,  // 4 Taurus
     "The pot of gold at the end of the rainbow.",
     "The pot of gold at the rainbow's end is a reward that recedes as you walk toward it, yet "
     "it keeps people walking. In Taurus, where security and worth matter deeply, the image "
     "exposes the gap between dreams of sudden wealth and the slower art of building value. "
     "Perhaps you sometimes measure your life against a treasure that never quite arrives. "
     "Look up at the rainbow instead: the light, the color, the hope that got you moving. Keep "
     "the dream as a compass, and let the real gold be what you make with your own hands on "
     "the way."},
    {35,  // 5 Taurus
     "A widow stands beside an open grave.",
     "This is a somber image: a widow standing at an open grave, a long partnership ended. "
     "Taurus loves continuity and holds on tightly, so loss at this early point in the sign "
     "tests its deepest instinct. An ending can leave you standing alone for a while, and no "
     "shortcut through grief will serve you. Let it take its time. What you shared is not "
     "buried with the body; it has become part of how you see and love. Carry it forward, and "
     "when you are ready, notice that turned earth is also prepared soil. "},
    {36,  // 6 Taurus
     "Workers build a bridge across a deep gorge.",
     "You are suited to the slow and slightly dangerous work of joining things that were "
     "apart, like a crew bridging a deep gorge one beam at a time. Taurus brings practical "
     "skill and stamina to the task, and this sixth degree honors the engineer in you: someone "
     "who links people, places or ideas so others can pass safely. Nobody finishes a bridge in "
     "a weekend, and impatience over the drop is the surest way to fall. Secure each section "
     "before adding the next. The day the first stranger walks across without thinking twice, "
     "you will know what your labor was for."},
    {37,  // 7 Taurus
     "A woman of Samaria draws water at the well.",
     "The woman of Samaria came to the well for ordinary water and met a stranger whose "
     "questions changed the course of her life. In Taurus, a sign that trusts the familiar, "
     "this seventh degree opens a door to encounters that cross social lines. Someone outside "
     "your usual circle may hold exactly the insight you need, and they may deliver it "
     "bluntly. Defensiveness would be the natural reaction. Stay at the well a little longer, "
     "answer honestly, and let a routine errand become a turning point."},
    {38,  // 8 Taurus
     "A sleigh standing on ground with no snow.",
     "A sleigh sits ready in the yard, runners polished, but there is no snow. In patient "
     "Taurus, the image speaks of preparedness that has not yet met its season. Perhaps your "
     "skills feel unused right now, or a plan waits on circumstances you cannot control, and "
     "frustration is building. Waiting need not mean idleness: oil the runners, keep the "
     "horses fed, stay in practice. Conditions change, often overnight, and when the first "
     "snow comes you will be the one already moving while others are still hunting for their "
     "boots. "},
    {39,  // 9 Taurus
     "A Christmas tree hung with ornaments.",
     "The decorated Christmas tree gathers light, color and family memory into one bright "
     "point in the darkest part of the year. Taurus loves ritual and the pleasure of lovely "
     "things, and this ninth degree shows how those pleasures bind people together. Often you "
     "are the one who makes the occasions happen: the table, the lights, the invitation. Guard "
     "against letting the decorations become the point, or exhausting yourself to make "
     "everything perfect. Keep the meaning in view: a living thing brought indoors to remind "
     "everyone that warmth and generosity outlast winter."},
    {40,  // 10 Taurus
     "A Red Cross nurse on duty.",
     "You are often at your steadiest when others are at their worst, like a Red Cross nurse "
     "moving calmly between stretchers. The tenth degree of Taurus turns the sign's patience "
     "and physical competence into service: bandages, soup, a hand held through the night. "
     "People sense that you will not panic, and they lean on you. Burnout comes quietly to "
     "those who never ask for help, so notice when your own reserves run low. Build rest into "
     "your caring the way a good hospital schedules shifts, and your help will last. "},
    {41,  // 11 Taurus
     "A woman watering her flowers.",
     "Watering can in hand, a woman moves along her flower beds, giving each plant a measured "
     "drink. Here Taurus shows its gift for cultivation: slow, regular and attentive. "
     "Children, colleagues, a business or a literal garden may flourish under your care. What "
     "tests you is pace, since nothing blooms faster because you stare at it, and too much "
     "water drowns roots as surely as too little starves them. Learn the needs of each thing "
     "you tend, give accordingly, and trust the season to do its part."},
    {42,  // 12 Taurus
     "People strolling past shop windows, looking in.",
     "You like to look before you buy, and the window-shoppers strolling past bright displays "
     "reflect that habit. In Taurus, a sign concerned with value, browsing is a real form of "
     "research: you learn what you want, what it costs and what you would give up for it. "
     "Trouble comes in two directions, either endless wishful looking that never commits or a "
     "sudden splurge that ignores the budget. Pay attention to what keeps drawing your eye and "
     "ask why. Desire, studied honestly, tells you what you value most, and that knowledge is "
     "worth more than anything behind the glass. "},
    {43,  // 13 Taurus
     "A man hauling and sorting baggage.",
     "You often end up carrying the luggage, literally or otherwise, for people on the move. "
     "The man handling baggage at a station describes a practical Taurus strength: the "
     "capacity to bear weight and keep things from getting lost in transit. It is easy, "
     "though, to become the porter for everyone's belongings, including baggage that should "
     "have been left behind years ago. Sort what you carry. Keep what serves the journey, hand "
     "back what belongs to others, and discover how much faster you move with a lighter load."},
    {44,  // 14 Taurus
     "Shellfish grope along the shore while children play nearby.",
     "You combine a cautious, feeling-your-way side with a spontaneous, playful one, and this "
     "image puts both on the same beach: shellfish groping slowly along the tide line while "
     "children splash nearby. Taurus at its fourteenth degree watches life at the edge of land "
     "and sea, where the protected and the carefree share the same sand. Neither creature is "
     "wrong. Let yourself be slow and careful when the ground is unknown, and let yourself run "
     "and shout when it is safe to do so; health lives in being able to do both. "},
    {45,  // 15 Taurus
     "A man bundled up against the cold, wearing a jaunty silk hat.",
     "The man wrapped up against the cold yet sporting a rakish silk hat protects himself "
     "carefully while refusing to give up a flourish. In the middle of Taurus, caution and "
     "style meet in one figure. Perhaps you keep your inner life well insulated while "
     "presenting a jaunty, polished face. Style is no crime; it becomes a problem only when it "
     "serves as a disguise. Check that your manner expresses who you are instead of disguising "
     "it, and unwind the scarf enough to let a little real warmth show beneath the brim."},
    {46,  // 16 Taurus
     "An old man tries in vain to reveal the ancient mysteries.",
     "This image shows an old man trying, and failing, to explain the mysteries he has spent "
     "his life learning. Taurus trusts what can be touched and counted, and here it meets "
     "knowledge that will not fit into words. Some of your insights turn clumsy the moment you "
     "try to teach them. The frustration is real, but some truths can only be lived, not "
     "transmitted by lecture. Share what you can through example, through the way you treat "
     "people and handle loss, and let others discover the rest in their own time."},
    {47,  // 17 Taurus
     "Swords and torches clash in battle.",
     "The battle between swords and torches sets force against illumination. In the "
     "seventeenth degree of Taurus, where the urge to defend what one owns runs strong, the "
     "struggle is between power used to keep and light used to reveal. Part of you wants to "
     "fight for your position; another part wants to show people a better way. Swords win "
     "arguments for a day; torches change minds for a generation. Stand your ground where you "
     "must, but reach for clarity, evidence and honest speech before you reach for the blade. "},
    {48,  // 18 Taurus
     "A woman holds a bag out of a window.",
     "Leaning from her window, a woman holds a bag out into the air, perhaps to empty it, "
     "perhaps to lower it to someone waiting below. Here Taurus experiments with release and "
     "exchange, two things a possessive sign does not do lightly. Perhaps you have reached a "
     "point where you must decide what to keep indoors and what to hand out into the world. "
     "Make the gesture on purpose rather than by accident. Know what is in the bag, who it is "
     "for and why, then open your grip with intention."},
    {49,  // 19 Taurus
     "A new continent rising into being.",
     "You may be standing on freshly formed ground, like a new continent that has just risen "
     "from the sea, raw, steaming and not yet mapped. Past the middle of Taurus the earth "
     "itself is being made, and your life is laying down a foundation that did not exist "
     "before: a home, a venture, a new sense of self. New land is fertile and fragile at once. "
     "Explore it with curiosity, build lightly at first, and allow the terrain to teach you "
     "what it can support before you pour concrete. "},
    {50,  // 20 Taurus
     "Wind, clouds and hurry.",
     "You feel caught up in wind, cloud and hurry, as if events are moving faster than you can "
     "plan. For Taurus, which prefers to graze at its own pace, this twentieth degree brings "
     "an unfamiliar urgency. Part of you wants to plant your hooves and refuse. Try reading "
     "the weather instead: where the wind pushes tells you which way things are going. Move "
     "when movement is needed, but keep one foot on solid ground, and haste becomes energy "
     "instead of panic."},
    {51,  // 21 Taurus
     "A finger points to a line in an open book.",
     "The finger resting on a passage in an open book singles out one line from thousands. "
     "Taurus usually learns by doing, yet this degree prizes focused study and the right "
     "teaching at the right time. An answer you need may already sit in a text, a mentor's "
     "remark or a note you wrote long ago. Collecting books is not the same as reading them, "
     "and reading is not the same as living what they say. Let the finger point, then close "
     "the book and practice the line until it belongs to you. "},
    {52,  // 22 Taurus
     "A white dove flies over troubled waters.",
     "Over dark, churning water a white dove flies, carrying the old promise that the flood "
     "will end. Here Taurus, usually rooted on land, brings calm into turbulent places. When a "
     "family or team is in turmoil, people tend to turn to you, because your steadiness "
     "reassures them. Staying above the storm without withdrawing from those caught in it is "
     "the delicate part. Keep your own peace intact, but fly low enough to be seen, and help "
     "others look for the first sign of dry land."},
    {53,  // 23 Taurus
     "A jeweler's shop full of gems.",
     "The jewelry shop gleams with stones that have been cut, polished and set to show their "
     "fire. Taurus knows value, and at its twenty-third degree the sign becomes a connoisseur: "
     "able to recognize quality and patient enough to bring it out. Your eye for worth, in "
     "objects and in people, is likely a fine one. Sparkle can mislead, though, and a cheap "
     "stone well lit looks rich. Look past the display case for clarity and weight, and invest "
     "your time and affection where the worth goes all the way through. "},
    {54,  // 24 Taurus
     "A mounted Indian warrior carrying scalp locks.",
     "You carry the marks of past battles, like the mounted warrior riding with his hard-won "
     "trophies at his belt. Late in Taurus, the scene speaks of pride in what you have "
     "survived and secured. Those victories are real and you have every right to them. Yet "
     "trophies can become weights, or weapons turned on anyone who challenges you, and a rider "
     "who keeps looking back misses the trail ahead. Honor your history, then face forward; "
     "the next stretch of country needs your courage more than your memories do."},
    {55,  // 25 Taurus
     "A large, well-tended public park.",
     "You take real pleasure in places that belong to everyone, like a large public park kept "
     "green and tidy by many hands. The twenty-fifth degree of Taurus carries the sign's love "
     "of beauty out of the private garden and into common ground. Shared spaces work only when "
     "people respect their rhythms: paths, closing hours, the person on the next bench. Give "
     "something to the commons, whether time, money or simply picking up litter, and enjoy "
     "what no single owner could have made alone. "},
    {56,  // 26 Taurus
     "A Spanish man serenading his sweetheart.",
     "You feel most alive when you can say what you feel through something beautiful, like a "
     "Spanish suitor serenading beneath his beloved's balcony. Late Taurus, ruled by Venus, "
     "turns affection into music, gesture and ceremony. Romance of this kind is lovely, but it "
     "can slide into performance, a pretty routine sung to whoever happens to be at the "
     "window. Keep the song sincere. Whether you are courting a new fiancée or renewing an old "
     "bond, let the tune be your own and not a borrowed one, and mean every word."},
    {57,  // 27 Taurus
     "An old indian woman selling beads and trinkets.",
     ""},
    {58,  // 28 Taurus
     "A woman courted by a mature, seasoned romance.",
     "You may be courted by a love that arrives later, or more maturely, than you expected: "
     "patient, knowing and unhurried. Near the close of Taurus, romance is no longer a blaze "
     "but a well-kept hearth. Someone may see your worth with a clarity that younger admirers "
     "never managed. Resisting it because it does not match an old fantasy would be a waste. "
     "Value depth over dazzle, let yourself be cherished, and allow seasoned affection to "
     "bring you the security and quiet joy that Taurus has been building toward all along."},
    {59,  // 29 Taurus
     "Two shoemakers working at the same bench.",
     "Side by side at one bench, two cobblers stitch and hammer, sharing tools, leather and "
     "the long hours of a trade. With one degree of Taurus left, craft becomes companionship. "
     "Your best work often happens alongside a partner whose skills complement yours. Rivalry "
     "or a quiet tally of who did more can spoil it. Share the credit, learn each other's "
     "techniques, and take pride in shoes that carry people for years because two pairs of "
     "hands made them well. "},
    {60,  // 30 Taurus
     "A peacock strutting across the lawn of an old estate.",
     "The peacock parading across the lawn of an old estate unfolds its full display against a "
     "background of long tradition. At the last degree of Taurus, everything the sign has "
     "gathered, cultivated and valued comes into bloom. You are allowed to be proud of what "
     "you have built. Vanity enters only when the display forgets the generations of gardeners "
     "who kept the lawn. Show your beauty generously, honor the heritage that nourished it, "
     "and carry that grace into the quicker, more curious air of Gemini."},

    // Gemini
    {61,  // 1 Gemini
     "A boat with a glass bottom floats on calm water.",
     "You begin Gemini with your face pressed to a window onto depths most people only guess "
     "at. The glass-bottomed boat lets you look without getting wet: curiosity is satisfied, "
     "while the water stays on the other side of the pane. At the first degree of the sign, "
     "that is both a gift and a warning. Your mind can survey a whole reef of feelings and "
     "facts in an afternoon, but seeing is not yet knowing. Let the calm surface tempt you to "
     "look longer than is comfortable, and now and then lean over the side and put your hand "
     "in. "},
    {62,  // 2 Gemini
     "Santa Claus quietly fills the stockings while the household sleeps.",
     "The generosity in this image works best unseen. Santa does not wait to watch the "
     "children open their gifts; he fills the stockings in the dark and is gone before anyone "
     "can thank him. So early in Gemini, where the urge is to talk and be noticed, that is an "
     "unexpected lesson: some of your best ideas and kindnesses land hardest when nobody knows "
     "where they came from. Try a small, anonymous gift this week, a note, a tip, a problem "
     "quietly solved, and notice how it loosens your need for applause."},
    {63,  // 3 Gemini
     "The formal gardens of the Tuileries in Paris, with clipped hedges and gravel walks.",
     "Here the mind is given a cultivated landscape to stroll in: trimmed hedges, straight "
     "paths, fountains placed exactly where the eye will find them. Everything in a formal "
     "garden has been chosen, and in these opening Gemini degrees you learn that thought, too, "
     "can be laid out with taste. Your gift is arranging impressions so that others can wander "
     "through them with pleasure. The catch is that too much clipping leaves nothing wild to "
     "discover. Keep one corner of your plans untended and see what seeds itself there. "},
    {64,  // 4 Gemini
     "Sprigs of holly and mistletoe bring back memories of old Christmas gatherings.",
     "You are reminded that a single object can open a whole room of memory. A sprig of holly "
     "over a doorframe and suddenly you are eight years old, smelling oranges and candle wax. "
     "Gemini is often pictured as living only in the present, hopping from item to item, yet "
     "the holly roots its quickness in shared tradition. Your stories carry more weight when "
     "they reach back to what people already love. Use old symbols on purpose: a family "
     "recipe, a carol, a faded photograph can say in a moment what an argument never will."},
    {65,  // 5 Gemini
     "A radical magazine is printed and passed from hand to hand.",
     "The pages of a radical magazine are cheap, urgent and meant to be shared. Now the young "
     "Gemini mind discovers that words can unsettle the order of things, and the pull to say "
     "aloud what others only mutter is strong in you. That courage is worth having. The test "
     "is whether your dissent rests on something you have actually examined or merely on the "
     "thrill of provoking. Before you publish, in whatever form, ask what you would build if "
     "the old arrangement fell. Critique with a blueprint in hand travels much further than "
     "noise. "},
    {66,  // 6 Gemini
     "Workers drill deep into the ground in search of oil.",
     "This is the prospector's degree, the one willing to go far beneath the surface for "
     "something that could power many lives. Gemini usually skims; here it drills. Sensing a "
     "rich reserve under a subject, a relationship or a business idea, you are right to keep "
     "boring down after others have moved on. But drilling is costly and loud, and not every "
     "well strikes. Decide in advance how deep you are prepared to go, keep notes on what each "
     "layer teaches you, and count those findings as gains even before the gusher comes."},
    {67,  // 7 Gemini
     "An old-fashioned well with a wooden bucket hanging from a rope.",
     "Few things are as patient as an old well. It does not advertise; it simply holds cool "
     "water for whoever lowers the bucket and does the work of hauling it up. Coming right "
     "after the oil rig, the well trades ambition for sufficiency. In Gemini's busy field it "
     "suggests you already have a source, a habit of reading, a loyal friend, a craft, that "
     "has quietly fed you for years. Tend it. Clear out the leaves, mend the rope, and return "
     "to it before you go searching for fresh springs somewhere else. "},
    {68,  // 8 Gemini
     "Factory workers walk off the job in an industrial strike.",
     "You know what happens when the people who make things stop making them: the machinery "
     "halts, and the hidden value of their work suddenly becomes plain to everyone. Here "
     "Gemini discovers withholding as a form of communication. Sometimes the most eloquent "
     "thing you can say is no. What goes wrong is a standoff that hardens until nobody "
     "remembers what the grievance was. If you must down tools, be clear about your demands, "
     "keep talking to the other side, and know in advance which agreement would let you walk "
     "back in with dignity."},
    {69,  // 9 Gemini
     "A quiver full of arrows, ready for the archer's hand.",
     "The arrows are fletched and sharpened; they wait in the quiver for a hand and a target. "
     "At the close of Gemini's first decade you have gathered skills, facts and arguments in "
     "abundance. What is asked of you now is not more arrows but aim. A quiver stuffed to "
     "bursting is only weight on your back if you never draw. Pick one worthy target, a "
     "project, a conversation you have been avoiding, an exam you keep postponing, and let "
     "fly. Each real shot will teach you more than a hundred held in reserve. "},
    {70,  // 10 Gemini
     "An airplane plunges into a steep nose dive.",
     "When a pilot points the nose down it can look like a crash, yet a deliberate dive is "
     "also a way to gain speed, shake off pursuit or land quickly where you are needed. In "
     "this Gemini degree the mind that soared among ideas is pulled back toward the ground, "
     "sometimes by choice, sometimes by a sudden drop in confidence. Either way, the skill "
     "lies in keeping your hands on the controls. If you feel yourself falling, don't freeze: "
     "breathe, read your instruments, and pull up at the height you choose rather than the one "
     "panic chooses."},
    {71,  // 11 Gemini
     "Pioneers find fresh opportunities in lands newly opened for settlement.",
     "You are standing at the edge of territory that has only just become reachable, and the "
     "map is still mostly blank. Gemini's second decade turns curiosity outward into "
     "exploration, and the image favors whoever arrives first over whoever arrives best "
     "prepared. Move while the field is open. Still, the pioneers who survive bring seed, "
     "tools and neighbors; they do not simply roam. Choose a modest plot, stake it clearly, "
     "and build something that can stand through its first winter before you ride further "
     "west. "},
    {72,  // 12 Gemini
     "A young enslaved girl demands her rights from the woman who owns her.",
     "The courage here is enormous: a person with no legal standing raises her voice to the "
     "one who holds power over her. In Gemini, the sign of speech, this degree honors the "
     "moment when words become an act of self-respect. Perhaps somewhere in your life you have "
     "been treated as less than you are. Naming it plainly is the first freedom. It will cost "
     "you something, and what you ask may not be granted at once, but once said it cannot be "
     "unsaid. Speak for yourself, then look around for whoever beside you is still silent."},
    {73,  // 13 Gemini
     "A celebrated pianist plays a concert before a packed hall.",
     ""},
    {74,  // 14 Gemini
     "Two people who live far apart share their thoughts by telepathy.",
     "You may notice that you think of someone moments before they call, or finish the "
     "sentence a distant friend was just writing to you. This point in Gemini stretches "
     "communication past wires and words into attunement. Whether or not you believe in "
     "telepathy, the image points to something practical: real connection depends on "
     "attention, not proximity. Cultivate the people you are quietly tuned to. Send the "
     "message when they cross your mind, and trust that inner nudge more than you usually let "
     "yourself."},
    {75,  // 15 Gemini
     "Two Dutch children chat happily together in their own language.",
     "Children in wooden shoes, heads bent together, trading words that only they fully "
     "understand: this is learning at its most natural, before school turns it into a chore. "
     "In mid-Gemini your mind thrives in exactly that kind of easy exchange with a peer. Find "
     "your study partner, your sparring friend, the one you can be clumsy in front of. Watch "
     "that your private dialect does not shut others out. Once an idea has grown between the "
     "two of you, translate it for a wider circle, so your shared language becomes a bridge "
     "and not a wall. "},
    {76,  // 16 Gemini
     "A suffragette speaks with fire to a crowd on a street corner.",
     "The woman on the soapbox has no office and no vote, only a voice and a cause she refuses "
     "to drop. Halfway through Gemini, words harden into advocacy, and you probably argue best "
     "on behalf of people who have been left out. Passion is your fuel, but passion alone can "
     "sound like haranguing. Listen to the crowd while you speak; answer the hecklers with "
     "facts and even a little humor. Movements are won by those who return week after week to "
     "the same corner and say it again with a bit more clarity."},
    {77,  // 17 Gemini
     "A robust youthful face slowly becomes the lined face of a thinker.",
     "You can feel the moment when a life centered on the body and its appetites gives way to "
     "a life run from behind the eyes. Here Gemini describes a passage in which raw vitality "
     "turns into intelligence, sometimes at the cost of ease in your own skin. Thinking is a "
     "wonderful tool, but it can eat the energy that keeps you well. Feed both faces. Walk "
     "while you think, eat while you talk, sleep before you decide, and let the mind serve the "
     "vigor it grew out of. "},
    {78,  // 18 Gemini
     "Two Chinese men talk in their own tongue amid a Western crowd.",
     "This image places you among strangers who cannot follow what you say, yet beside one "
     "companion who understands everything. Gemini learns here that meaning depends on shared "
     "context. Maybe it is a way of thinking, a profession's jargon or a cultural background "
     "that sets you apart. Do not flatten it just to fit in. Enjoy the ease of your own tongue "
     "with those who share it, then become a careful translator for everyone else, because an "
     "insight that cannot cross over remains a private comfort."},
    {79,  // 19 Gemini
     "A huge, ancient book lies open on a reading stand.",
     "You come upon a heavy volume that has outlived many readers, its pages holding what "
     "others needed lifetimes to learn. Near the end of Gemini's middle decade, the quick mind "
     "has to slow down before a source that cannot be skimmed. Something old is asking to be "
     "studied: a tradition, a classic text, the craft of an elder. It will feel slow after the "
     "headlines. Read a little each day and make notes in your own words. What you take from "
     "that book will lend depth and ballast to everything faster that you do. "},
    {80,  // 20 Gemini
     "A busy cafeteria where people carry trays along a counter and choose their food.",
     "Life looks like a long counter of dishes here, and you move along it with a tray, "
     "choosing what you like. Gemini loves variety, and a cafeteria offers it without "
     "ceremony: a little of this, a spoonful of that, nobody waiting on you. The freedom is "
     "real, and so is the risk of filling the tray with snacks and missing a meal. Before you "
     "pick, ask what actually nourishes you right now. Choose deliberately, carry your own "
     "tray, and sit down with someone to share it."},
    {81,  // 21 Gemini
     "Workers march side by side in a labor demonstration.",
     "You find your voice grows stronger when it joins many others walking down the same "
     "street. The last decade of Gemini moves from personal opinion to collective expression, "
     "and here ideas take to the pavement. It is good to belong to something larger than your "
     "own argument. Still, a march is only as strong as the demands it carries and the "
     "organizing behind it. Learn the names of the people beside you, keep your banner honest, "
     "and stay for the meeting after the speeches. "},
    {82,  // 22 Gemini
     "Couples swing each other around at a country barn dance.",
     "Swing your partner, change hands, bow to the next: a barn dance is structured play, a "
     "set of steps everyone learns so that everyone can join in. In late Gemini, the restless "
     "mind finds joy in patterned movement with others. Chances are you are happiest where the "
     "rules are simple and the company is mixed. Let the caller lead you for once. Not every "
     "exchange needs to be clever; some only need to be warm and well timed, with a laugh when "
     "you miss a step and grab the wrong hand."},
    {83,  // 23 Gemini
     "Three fledgling birds wait in a nest high up in a tree.",
     "The fledglings sit far above the ground, beaks open, still fed by others but nearly "
     "ready to fly. Late in Gemini your ideas may be in just that condition: well formed, "
     "noisy, almost airborne. Protection has done its work. The question is when to leave the "
     "nest, and the honest answer is usually sooner than feels comfortable. Test a plan in the "
     "open, even a small one. The height that once kept you safe is about to become the "
     "launching point for your first real flight. "},
    {84,  // 24 Gemini
     "Children skate joyfully across a frozen pond.",
     "You move quickly over a smooth surface, gliding where walking would be slow and clumsy. "
     "Children on the ice show the lighter side of Gemini's closing stretch: speed, balance "
     "and delight in a skill freshly learned. Yet ice hides depths. Know where it is thick and "
     "where the thaw has started, and do not skate alone. Enjoy your agility in conversation "
     "and at work, but check now and then what lies beneath the play you are so good at, "
     "especially when the season is turning."},
    {85,  // 25 Gemini
     "A man climbs tall palm trees to trim away their dead fronds.",
     "This is a picture of upkeep done high overhead, where a slip is dangerous and the reward "
     "is invisible to people below. Palms grow better once the old fronds are cut away, and in "
     "this Gemini degree your mind grows by pruning. Outdated commitments, stale opinions or "
     "too many half-finished projects may be weighing down your branches. Climb up and cut. Be "
     "careful, use the right tools and take your time; but do not let sentiment keep brown "
     "leaves hanging on a living tree."},
    {86,  // 26 Gemini
     "Frost glitters on every branch of the woods on a winter morning.",
     "Everything in the wood has stopped growing, yet the frost makes each twig and needle "
     "shine with detail you never noticed in summer. Close to the end of Gemini, this image "
     "slows the restless mind into contemplation. A season of apparent stillness can reveal "
     "the pattern of your life more clearly than a crowded one. Walk through it rather than "
     "rushing indoors to warm up. Notice the delicate structures, write them down, and trust "
     "that the roots are alive under the cold ground. "},
    {87,  // 27 Gemini
     "A wandering Romani woman steps out of the forest toward the village.",
     "The wanderer comes out of the trees and into the village carrying her own songs, skills "
     "and ways of seeing. Toward the end of Gemini you may feel like that stranger: shaped by "
     "experiences others have not shared and unsure how you will be received. Do not hide your "
     "difference to gain entry. Bring what the forest taught you, trade it fairly, and listen "
     "to the settled people in return. Freedom and belonging are not enemies; each keeps the "
     "other honest."},
    {88,  // 28 Gemini
     "A man is declared bankrupt before a court.",
     "You may reach a point where the accounts simply do not add up and no clever talk can "
     "change the total. Late Gemini here faces the public admission that a way of operating "
     "has failed. It is painful, but it is also a legal release: the slate is cleared so that "
     "you can begin again. Stop juggling. Tell the truth about what you owe, in money, time or "
     "promises, and accept help. Honest insolvency is a better foundation than a brilliant "
     "story that everyone secretly doubts. "},
    {89,  // 29 Gemini
     "The first mockingbird of spring sings from a rooftop.",
     "Listen: the mockingbird has come back and is running through every song it ever learned, "
     "stitching them into something unmistakably its own. One degree before Gemini ends, "
     "imitation ripens into artistry. After years of absorbing other voices, your own song can "
     "now rise out of them. Credit your teachers, but do not stay their echo. Sing early in "
     "the season, before the full chorus starts, so that your mix of borrowed phrases "
     "announces a new beginning."},
    {90,  // 30 Gemini
     "Bathing beauties stroll along a crowded summer beach.",
     "The last degree of Gemini ends on display: swimmers in the summer sun, enjoying being "
     "seen and watching one another. After a sign full of talk and ideas, the image returns "
     "you to the body and its simple pleasures. There is nothing shallow in enjoying your "
     "appearance or the attention of a crowd. Only the belief that the surface is all you are "
     "would spoil it. Take the sun, laugh, be admired, and carry that ease with you into the "
     "deeper, more private waters of Cancer just ahead. "},

    // Cancer
    {91,  // 1 Cancer
     "Sailors on a ship lower an old flag and hoist a new one.",
     "You enter Cancer at a moment of changing allegiance. On deck the old flag comes down and "
     "a new one goes up, and everyone aboard has to decide what they now serve. Cardinal water "
     "opens with a ceremony of loyalty: where is home, whom do you protect, under which colors "
     "do you sail? The shift may happen inside you long before it shows. Honor the old flag as "
     "you fold it, then salute the new one wholeheartedly; half-made transitions leave a crew "
     "confused."},
    {92,  // 2 Cancer
     "A man on a magic carpet hovers high above the countryside.",
     "From the carpet your home looks small and strangely dear: the roof you worry over, the "
     "street you walk every day, the window where a light is on. Early in Cancer, a sign so "
     "bound up with private feeling, distance becomes a way of loving more clearly. Old hurts "
     "and family habits shrink to their true size when seen from above. The magic lasts only "
     "while you do not lean on it; nobody lives on a carpet. Float long enough to forgive "
     "something, then come down and knock on your own door. "},
    {93,  // 3 Cancer
     "A man bundled in furs leads a reindeer across the snow.",
     "The traveler in heavy furs is ready for the cold; he does not resent the weather but "
     "dresses for it and keeps moving with his animal beside him. In these opening Cancer "
     "degrees, self-protection is a skill rather than a fear. You can shelter your feelings "
     "and still go out into a harsh climate. Look after your instincts the way he looks after "
     "the deer: feed them, lead them gently, trust them on unfamiliar ground. Good preparation "
     "is a form of tenderness toward yourself."},
    {94,  // 4 Cancer
     "A cat and a mouse seem to be arguing with each other.",
     "You might find yourself debating with someone who actually holds far more power than "
     "you, or far less. A cat and a mouse in conversation is a comic picture with a serious "
     "edge: it is easy to pretend to negotiate when the outcome is already settled. Early "
     "Cancer teaches the protective instinct to read real balances of strength. Be honest "
     "about which role you are playing. If you are the cat, show restraint; if you are the "
     "mouse, keep close to the wall and know where your exits are. "},
    {95,  // 5 Cancer
     "A speeding train smashes into an automobile stalled on the tracks.",
     "This is a stark picture of collision between private momentum and a force that will not "
     "swerve. The car stands for personal choice; the train runs on fixed rails laid by the "
     "collective. Early Cancer warns you not to park your feelings across the track of events "
     "you cannot stop. Look both ways before committing. If the crash has already happened, "
     "let yourself grieve the wreck, then ask which schedules and signals you ignored, and "
     "learn to cross with more attention next time."},
    {96,  // 6 Cancer
     "Game birds gather feathers and grass to line their nests.",
     "Nesting is serious work for wild birds: down plucked from their own breasts, grass "
     "gathered one blade at a time. Here the Cancerian urge to build a home is strong and "
     "practical. Expect to feel like arranging rooms, stock shelves or draw your family "
     "closer. Follow the instinct, but notice what you are plucking from yourself to line the "
     "nest. A home built on exhaustion will not hold its warmth for long. Gather steadily, and "
     "leave some down on your own chest."},
    {97,  // 7 Cancer
     "Two fairies dance in a woodland clearing on a moonlit night.",
     "The moonlight softens everything, and in it two small, bright beings move as partners. "
     "Cancer is ruled by the Moon, and this degree invites you into the realm of imagination, "
     "where feelings take shape as delicate images. Your dreams, fantasies and private rituals "
     "have value; they carry messages the daylight misses. Only, do not come to prefer the "
     "glade to ordinary life. Write down what you glimpse at night, then carry one piece of "
     "its grace into your waking relationships. "},
    {98,  // 8 Cancer
     "Rabbits dressed in human clothes march solemnly in a parade.",
     "You may be smiling at this image, and the smile is part of its meaning. Rabbits in "
     "waistcoats parading with great dignity poke gentle fun at the way people dress up their "
     "instincts in manners. Nature and civilization meet awkwardly at this point in Cancer. "
     "Enjoy the costume, the roles and rituals that make social life possible, but remember "
     "the creature underneath, which still needs burrows, grass and play. Take the waistcoat "
     "off when you get home."},
    {99,  // 9 Cancer
     "A little naked girl leans over a pond, reaching for a fish.",
     "Innocence can be bold. A small girl, unselfconscious and unclothed, leans over the bank "
     "and stretches her hand toward a fish as though the water will simply hand it over. In "
     "early Cancer, trust and curiosity travel together. Perhaps you are reaching for "
     "something just beyond you with more openness than caution. Keep that openness; it draws "
     "life toward you. Only remember that water is slippery. Plant your feet before you lean, "
     "and let someone older keep an eye on the bank. "},
    {100,  // 10 Cancer
     "A large diamond that has not yet been completely cut.",
     "The stone is already precious, yet most of its fire is still locked inside. Closing "
     "Cancer's first decade, this image describes potential that is real and only partly "
     "revealed. It is possible to know your own worth while others see only a rough lump. "
     "Cutting a diamond means losing some weight to gain brilliance, and it takes skilled "
     "hands. Choose your teachers, training and experiences with care. Accept that the shaping "
     "will remove things you once thought essential, and let the light in."},
    {101,  // 11 Cancer
     "A clown entertains the crowd by mimicking famous people.",
     "You have a knack for catching the gestures of others: the pompous cough, the nervous "
     "smile, the politician's wave. In Cancer's second decade, sensitivity to people becomes a "
     "mirror that can heal or wound. Caricature reveals truths that polite speech hides, and "
     "laughter lets a room release its tension. Use the gift with care. Mock the powerful more "
     "than the weak, and remember that the best clowns also let you see their own foolishness. "},
    {102,  // 12 Cancer
     "A Chinese woman nurses an infant who seems to be an ancient teacher born again.",
     "In the most ordinary act of care, a mother feeding her baby, something extraordinary is "
     "being sheltered. At this point in Cancer you could well be nurturing a person, project "
     "or talent whose full significance you cannot yet see. Treat it with reverence without "
     "loading it with expectations. Feed it, keep it warm, and resist announcing what it will "
     "become. Great things often arrive small and hungry for milk, and they grow best where "
     "they are simply loved."},
    {103,  // 13 Cancer
     "A hand, slightly bent, with a thumb that stands out strongly.",
     "The thumb is what lets a human hand grip, build and refuse. When it stands out this "
     "clearly, the image is about will: the capacity to take hold of circumstances and shape "
     "them. In Cancer, where feeling so often steers, this degree reminds you that tenderness "
     "needs a firm grip to be of any use. Decide what you will hold and what you will release. "
     "Flex your hand gently, but do not be afraid to close it around what is yours to protect. "},
    {104,  // 14 Cancer
     "A very old man stares into a vast darkness toward the northeast.",
     "You may find yourself at an edge where experience has carried you and the next step "
     "leads into unknown darkness. The old man does not turn away; he has earned the right to "
     "face mystery without flinching. Midway through Cancer comes a wisdom grown from long "
     "feeling and loss. Whatever your actual age, the questions that have no quick answer are "
     "now yours to face. Sit with them. Quiet courage before the unknown is its own kind of "
     "prayer."},
    {105,  // 15 Cancer
     "A group of people who have eaten too much and enjoyed every bite.",
     "You are at Cancer's table here, full and content, plates pushed back and laughter still "
     "going. Abundance shared is one of this sign's joys, and you are allowed to relish it "
     "without guilt. Yet the scene also holds the heaviness that follows excess. Notice where "
     "you overindulge, in food, in comfort, even in worry, and where satisfaction slides into "
     "sluggishness. Celebrate fully, then rest, move and make room for hunger again, because "
     "appetite is also a sign of life. "},
    {106,  // 16 Cancer
     "A man studies a mandala spread out before him.",
     "Before him lies a circle of intricate design, each part echoing the whole, and he "
     "studies it with patient attention. In the middle of Cancer the inner world looks for a "
     "pattern that can hold its many feelings in balance. Symbols, journaling, meditation, or "
     "any practice that lets you see yourself from the center outward, may draw you now. Use "
     "such tools to find order, not to escape into abstraction. What you discover in the "
     "circle should make your daily choices calmer and kinder."},
    {107,  // 17 Cancer
     "A seed swells and sprouts, growing into knowledge and life.",
     "You hold a seed that carries instructions for an entire plant, yet nothing happens until "
     "soil, water and time do their part. In Cancer's middle decade, the seed insists that "
     "what you know must be lived before it becomes wisdom. A concept grasped in a flash may "
     "take years to root in behavior. Be patient with your own growth. Plant the idea where it "
     "can be watered daily, in habits and relationships; knowledge becomes life slowly, leaf "
     "by leaf."},
    {108,  // 18 Cancer
     "A hen scratches at the ground to find food for her chicks.",
     "You know the unglamorous side of care: scratching in the dirt day after day so others "
     "can eat. The hen is not elegant, but she is tireless, and her chicks thrive. Be proud of "
     "that Cancerian persistence, and teach the chicks to scratch for themselves before you "
     "tire."},
    {109,  // 19 Cancer
     "A priest performs a marriage ceremony.",
     "The vows are spoken before witnesses, and a private love becomes a public bond with "
     "rights and responsibilities. As Cancer's second decade ends, feeling seeks form, and you "
     "could be ready to formalize a commitment, whether to a partner, a home, a vocation or a "
     "community. Ceremony matters because it tells everyone, including you, that this is real. "
     "Choose the words carefully, mean them, and let the ritual carry you on days when feeling "
     "alone would not be enough. "},
    {110,  // 20 Cancer
     "Gondoliers sing a serenade from their boats on a Venetian canal.",
     "Across the evening water the gondoliers' voices carry, and windows open one by one along "
     "the canal. Emotion in this stretch of Cancer is expressed through melody and shared "
     "warmth rather than argument. Setting a mood, making people feel welcome and romantic "
     "about life again, comes easily to you. Use it freely. Just remember that the boatmen "
     "also have to steer through narrow channels; keep one hand on the oar while the other "
     "waves to the balcony."},
    {111,  // 21 Cancer
     "A prima donna sings an aria on a grand stage.",
     "You have a voice that can fill a hall, and as Cancer enters its last decade you are "
     "invited to use it. The prima donna has trained for years, and her power comes from "
     "discipline as much as talent. Let emotion rise through your craft, not around it. "
     "Temperament is what sours it: demands, sulks, a craving for the center of the stage. "
     "Give your best performance, thank the orchestra, and let the applause feed you without "
     "becoming the only food you crave. "},
    {112,  // 22 Cancer
     "A young woman dreamily waits on the shore for a sailboat to return.",
     "The young woman on the shore watches the horizon for a sail, imagining the person or the "
     "news it might bring. Late Cancer knows longing well. Perhaps you, too, are waiting for "
     "someone or something to arrive and change your life. Hope is lovely, and patience has "
     "its place, but waiting can become a way of not living. While you watch, plant the "
     "garden, ready the house, learn the tides; when the boat does come in, it should find you "
     "already in motion."},
    {113,  // 23 Cancer
     "Members of a literary society gather to discuss books.",
     "You are among people who love words, each with a book and an opinion, gathered around a "
     "table for the pleasure of thinking aloud together. Belonging, in this part of Cancer, "
     "comes through shared culture. Your truest family may be those who read, write or make "
     "things as you do. Join such a circle, or start one. Beware the club that defines itself "
     "by whom it keeps out. Leave the door open and welcome the newcomer whose fresh reading "
     "surprises everyone. "},
    {114,  // 24 Cancer
     "A woman and two men are castaways on a small island.",
     "You may find yourself in a tight triangle where there is no easy escape and everyone "
     "must adjust. Castaways learn quickly that rivalry wastes the scarce resources they "
     "share. Here, late in Cancer, the emotional test is cooperation in close quarters. "
     "Jealousy, loyalty and need are all magnified on an island. Set clear agreements, share "
     "the work and the food fairly, and watch for the ship on the horizon together instead of "
     "watching one another."},
    {115,  // 25 Cancer
     "A heavy dark cloak falls suddenly across a person's right shoulder.",
     "This image describes responsibility that arrives without warning. One moment you are a "
     "private person; the next, a mantle of authority settles on your shoulder and others look "
     "to you. In late Cancer, protection extends beyond the family to a wider group. The "
     "weight may feel like a burden or a shadow. Stand straight under it. Ask what the role "
     "requires, find people who can counsel you, and remember that a mantle is worn for "
     "others, not for display. "},
    {116,  // 26 Cancer
     "Guests read contentedly on soft sofas in the library of a wealthy home.",
     ""},
    {117,  // 27 Cancer
     "A violent storm tears through a canyon lined with costly houses.",
     "The houses are beautiful and expensive, but they were built in a canyon where floods and "
     "winds gather. Near the end of Cancer, the image questions any security that ignores the "
     "land beneath it. If you have invested heavily in comfort and status, ask whether your "
     "foundations suit the place you have built on. Storms are not punishments; they simply "
     "expose flaws in the design. Repair what you can, move what you must, and rebuild with "
     "more respect for natural forces."},
    {118,  // 28 Cancer
     "A young Native American woman introduces her white suitor to the gathered members of her "
     "tribe.",
     "You may be standing between two worlds, asking those you love to accept someone or "
     "something they do not yet understand. The young woman brings her sweetheart before her "
     "people knowing it will test both their trust and his respect. Late Cancer weighs "
     "belonging against a love that crosses borders. Be honest with both sides. Let your "
     "family ask their questions and let your partner learn the customs. Bridges built with "
     "patience hold; those forced in haste give way. "},
    {119,  // 29 Cancer
     "A Greek Muse weighs newborn twins on a pair of golden scales.",
     "Every new beginning is measured at birth, and the Muse with her golden scales weighs the "
     "twins to learn what each will carry. In Cancer's next-to-last degree, you are asked to "
     "judge fairly between two possibilities you have nurtured. Both are yours; both deserve "
     "life. But they may need different paths. Look at each honestly, without favoritism, and "
     "give each the care that suits its nature. Creative judgment is a loving act when it "
     "serves what is growing."},
    {120,  // 30 Cancer
     "A Daughter of the American Revolution proudly wears the badge of her lineage",
     "The final degree of Cancer shows a woman proud of her lineage and devoted to preserving "
     "the memory of those who came before. Heritage gives you roots, identity and a sense of "
     "duty, and you can draw real strength from your ancestors' courage. The challenge is not "
     "to confuse pedigree with worth, or to guard the past so tightly that newcomers cannot "
     "join. Honor tradition by renewing it, and let the bright, creative fire of Leo carry "
     "your inheritance forward."},

    // Leo
    {121,  // 1 Leo
     "A man flushes red as blood rushes to his head under the spur of ambition.",
     "You begin Leo with a rush of heat: the image is of blood surging to the head when the "
     "wish to do something grand floods the body all at once. At the first degree of the Sun's "
     "own sign, vitality is raw and unmeasured, and it can swamp judgment before it finds a "
     "shape. The gift is genuine force; the risk is burning out, or blurting out, before any "
     "plan exists. When the surge comes, breathe into it rather than away from it, let it "
     "settle into the chest, and then choose one act worthy of that energy. Heat that is "
     "directed becomes warmth; heat that is trapped becomes pressure. "},
    {122,  // 2 Leo
     "A whole town is laid low by an outbreak of mumps.",
     "The picture of mumps spreading through a community is an odd one for the sign of the "
     "heart, yet it makes a point: what swells in one person passes quickly to the next. Early "
     "in Leo, your moods, enthusiasms and grievances are contagious, and you can just as "
     "easily catch the feverish state of a crowd without noticing. There is also a lesson in "
     "shared vulnerability, since the illness passes once everyone has been through it "
     "together. Watch what you are spreading and what you are catching. Be a carrier of good "
     "cheer, and give yourself quiet recovery time when the collective temperature runs high."},
    {123,  // 3 Leo
     "A mature woman, keeping pace with the times, has her long hair cut short.",
     "At the third degree of Leo, a grown woman sits in the barber's chair and asks for the "
     "newest cut, refusing to let age decide how she appears. Self-renewal is the theme here, "
     "the courage to change your outward image so it matches who you have become inside. Some "
     "will call it vanity; for you it may be a way of staying alive to the present instead of "
     "freezing into an older version of yourself. Ask whether a given change is a true update "
     "or a bid for approval. When it is true, make it boldly and wear it well, since Leo's "
     "gift is to carry a fresh look with dignity."},
    {124,  // 4 Leo
     "A man in formal evening dress stands beside a deer whose antlers are folded back.",
     "You hold two kinds of nobility at once in this image: a man in formal dress, polished by "
     "culture, and a deer whose antlers are laid down, wild power at rest. Early Leo wants "
     "recognition, and the scene hints that real dignity arrives when the civilized self and "
     "the instinctive self stop competing for attention. Neither the tailcoat nor the horns "
     "has anything to prove. Trouble starts when you perform refinement while your raw "
     "strength sulks, or flaunt strength while manners lapse. Let courtesy and instinct stand "
     "side by side, and your presence will carry more weight than any display. "},
    {125,  // 5 Leo
     "Weathered rock formations stand at the brink of a sheer cliff.",
     "The rocks standing at the lip of the precipice have been carved by wind and weather, yet "
     "they keep their place above the fall. Five degrees into Leo, selfhood is tested by "
     "exposure: you are most yourself where you stand at an edge and do not step back. "
     "Endurance of this kind is not mere stubbornness; it is the slow result of having faced "
     "the elements again and again. Its shadow is rigidity, refusing to move even when moving "
     "would be wise. Know which of your edges are worth holding, and let the rest erode "
     "gracefully."},
    {126,  // 6 Leo
     "A prim lady of the old school is faced by a free-spirited modern girl.",
     "You may find yourself playing both parts in this scene: the proper, old-fashioned woman "
     "with her rules, and the young girl who dresses and speaks however she pleases. Leo at "
     "its sixth degree stages a standoff between inherited standards and personal freedom of "
     "expression. Each has something the other lacks; tradition offers form and continuity, "
     "youth offers nerve and spontaneity. Instead of picking a side and scorning the other, "
     "let them talk. Your own style grows richer when it keeps what is worth keeping and drops "
     "what is merely habit. "},
    {127,  // 7 Leo
     "The constellations spread their patterns across the night sky.",
     "Overhead, the stars are gathered into figures that people have named and told stories "
     "about for thousands of years. Seven degrees into Leo, personal radiance is set against a "
     "vast background, and you are reminded that every individual light belongs to a larger "
     "pattern. Pride finds its right size here: you can shine, yet you shine among others, in "
     "a design you did not invent. Looking up can steady you when life feels small or chaotic. "
     "Take time to locate your own place in the bigger picture, then act from that sense of "
     "order rather than from a need to be the only star."},
    {128,  // 8 Leo
     "A political agitator harangues a crowd, urging it toward revolution.",
     "The agitator on his soapbox believes so fiercely in his cause that he cannot stop "
     "talking about it, and his fire can move a crowd. In Leo's eighth degree, conviction "
     "becomes a force for change, though it can also turn into a performance that drowns out "
     "listening. When something strikes you as unjust, the pull to overturn it and rally "
     "others can be almost irresistible. Ask who benefits from your passion, and whether you "
     "are serving an ideal or your own hunger for an audience. Speak with heart, check your "
     "facts, and leave room for the people you hope to persuade to answer back."},
    {129,  // 9 Leo
     "Glassblowers shape glowing molten glass with their breath.",
     "You are given the image of artisans who turn a glowing lump of melted sand into a vessel "
     "using nothing but heat, simple tools and controlled breath. This is Leo creativity at "
     "its most skilled: the inner fire is real, but the form depends on steady, measured "
     "exhaling. Blow too hard and the glass bursts; too softly and nothing takes shape. Your "
     "feelings and inspirations work the same way, needing both warmth and restraint. Practice "
     "a craft that lets you give form to your spirit, and notice how patience turns raw heat "
     "into something clear, useful and beautiful. "},
    {130,  // 10 Leo
     "Dew glistens on the grass in the first hour of morning.",
     "This is a quiet degree for a fiery sign: tiny drops of moisture gathered on every leaf "
     "at first light, each one catching the sun. At the close of Leo's first ten degrees, the "
     "self is refreshed by something gentle that arrived in the night without any effort. Your "
     "best renewals tend to come from rest, sleep and small, clean beginnings, not from big "
     "gestures. Dew does not last past mid-morning, so the gift is meant to be used early. "
     "Start your day, or your project, while it is still fresh, and simplicity will restore "
     "your shine."},
    {131,  // 11 Leo
     "Children swing high on a swing hung from a huge oak tree.",
     "Under a great oak, children kick their legs higher and higher on a swing, safe because "
     "the branch above them is old and strong. Entering Leo's middle stretch, joy is shown as "
     "something that rests on sturdy support. Your play, your risk-taking and your creativity "
     "flourish most when you have roots: a tradition, a family, a trusted friend, a reliable "
     "routine. Notice who or what is your oak, and give thanks for it. And if you are the oak "
     "for someone else, know that your steadiness is what lets their delight soar. "},
    {132,  // 12 Leo
     "Grown-ups relax together at a party on a lawn as evening falls.",
     "The evening lawn party is Leo at leisure: lanterns in the trees, easy conversation, "
     "adults slipping out of their daily roles into laughter and warmth. Social grace matters "
     "here, the art of hosting and of being good company. You likely know how to create "
     "occasions where people unwind and show their more playful sides. The trap is leaning on "
     "charm and gatherings to avoid deeper ties, or feeling hollow when the guests go home. "
     "Enjoy the party fully, and steer at least one conversation past small talk; that is "
     "where the real warmth lingers."},
    {133,  // 13 Leo
     "A retired sea captain rocks in his chair on the porch of his cottage.",
     ""},
    {134,  // 14 Leo
     "A human soul waits, poised for a chance to express itself.",
     "You are shown the soul itself, poised and receptive, waiting for the right opening to "
     "come into expression. Midway through Leo, the urge to shine turns inward for a moment: "
     "what, exactly, is seeking to be expressed through you? Waiting here is not passivity; it "
     "is readiness, like a performer in the wings listening for a cue. Forcing an entrance "
     "before the moment is ripe would spoil it, and so would missing it out of fear. Stay "
     "prepared, keep your instrument tuned, and when the door opens, step through without "
     "hesitation. "},
    {135,  // 15 Leo
     "A colorful pageant winds its way down the main street.",
     "The pageant is a community telling its own story in costume, floats and music, with "
     "everyone on show and everyone watching. At the center of Leo, self-expression becomes "
     "collective celebration. Ceremony, public festivity and roles that let you stand for "
     "something larger than yourself are likely to draw you. A show can also go hollow, all "
     "sequins and no meaning, once people forget what the parade is honoring. Keep that "
     "purpose in view. When you take part in a public moment, bring your whole heart to it, "
     "and the spectacle turns into a shared act of joy."},
    {136,  // 16 Leo
     "Brilliant sunshine breaks through just after a storm.",
     "You know the feeling this image carries: the air washed clean, puddles flashing, "
     "everything looking sharper after the rain. Leo's sixteenth degree celebrates the return "
     "of light following turmoil, and the vitality that rises once a crisis has passed. Your "
     "resilience is a real strength, and others may look to you to be the first to smile "
     "again. Just do not hurry past what the storm taught you. Let the clearing be a chance to "
     "see what was swept away and what still stands, and then enjoy the brightness without "
     "guilt. "},
    {137,  // 17 Leo
     "A church choir of volunteers sings without robes or vestments.",
     "Ordinary townspeople, with no gowns to make them look alike, stand together and sing in "
     "church. Their voices are not trained, yet the blend carries real devotion. In this "
     "middle degree of Leo, the wish to be seen is lifted into a group offering, where each "
     "voice counts and none dominates. Your light is brightest when it is added to a shared "
     "sound, not when you solo. Join in where you can, give your best tone, and listen as hard "
     "as you sing; harmony is a form of generosity."},
    {138,  // 18 Leo
     "A chemistry teacher demonstrates an experiment before his class.",
     ""},
    {139,  // 19 Leo
     "Friends enjoy a lively party aboard a houseboat.",
     "You are invited aboard: a houseboat drifting on still water, friends laughing on deck, "
     "nobody in a hurry to get anywhere. Here Leo finds pleasure within a small, moveable "
     "world, a way of enjoying life while floating on feeling. The image points to a gift for "
     "creating intimate, self-sufficient fun. Yet a houseboat seldom travels far, and comfort "
     "can become a place to hide from larger currents. Savor the gathering, and now and then "
     "steer it toward a new shore, so that play keeps leading somewhere. "},
    {140,  // 20 Leo
     "Zuni people dance a ritual in honor of the sun.",
     "The Zuni sun worshippers greet the source of life with dance and song, tuning their "
     "community to the rhythm of the sky. Leo is ruled by the Sun, and at this degree its "
     "energy becomes reverent rather than personal: the light is honored, not claimed. Ritual "
     "can anchor you, especially practices that tie daily life to something vast and steady. "
     "Humility belongs here: remember that your warmth is borrowed from a greater source. "
     "Create a small daily rite of gratitude, and let your confidence rest on that connection "
     "instead of on applause."},
    {141,  // 21 Leo
     "Chickens drunk on fermented grain flap their wings and fail to fly.",
     "This image is comic and a little sad: chickens that have pecked at fermented grain "
     "stagger about, flapping as if they might suddenly take off. In Leo's last ten degrees, "
     "the urge to rise above one's limits can be set off by false stimulation, whether "
     "flattery, intoxication or a burst of unearned confidence. It is exactly when your "
     "judgment is clouded that you feel capable of anything. Laugh at the scene, then learn "
     "from it. Real elevation grows from practice and honest self-assessment; find your lift "
     "in sober, sustained effort rather than a dizzy spree. "},
    {142,  // 22 Leo
     "A carrier pigeon flies home with a message tied to its leg.",
     "You carry something that is not yours alone, like the pigeon trained to find its way "
     "home across many miles with a message bound to its leg. Late in Leo, personal strength "
     "is placed in the service of communication and loyalty. Your sense of direction, your "
     "reliability and your faithfulness to a home base are assets others may depend on. Be "
     "wary of forgetting that the message matters more than the messenger's glory. Deliver "
     "what is entrusted to you accurately and promptly, and trust your instinct for where you "
     "belong to guide you back."},
    {143,  // 23 Leo
     "A circus rider performs daring feats on a horse without a saddle.",
     "Around the ring goes the bareback rider, balancing on a galloping horse with no saddle "
     "between her and the animal's muscle. Leo's showmanship meets real skill here: the "
     "applause is earned by hours of training and perfect trust between rider and mount. "
     "Situations that demand nerve, balance and flair all at once tend to bring out your best. "
     "Courting danger merely to thrill an audience is the misuse. Respect the horse, meaning "
     "your own vitality and instincts, keep practicing, and your daring will look effortless "
     "because it rests on discipline. "},
    {144,  // 24 Leo
     "A man lost in inner work sits careless of his unkempt appearance.",
     "The untidy man in this image has let his hair and clothes go because all his attention "
     "is fixed on something within. For a sign that loves appearances, this late Leo degree is "
     "a deliberate reversal: true radiance can come from concentration, not grooming. There "
     "may be seasons when outward polish matters far less to you than an inner pursuit. That "
     "can be healthy, as long as neglect does not turn into a form of pride or a burden on "
     "others. Tend the body enough to keep it serving you, then give your focus back to the "
     "work that feeds your soul."},
    {145,  // 25 Leo
     "A large camel plods steadily across the desert.",
     "You are like the camel here: built for long, dry crossings, carrying your own reserves, "
     "plodding on where others would give up. Late in Leo, the sign's pride ripens into "
     "stamina and self-sufficiency. You can go far on little outside support because you have "
     "stored what you need within. Endurance is not the same as isolation, though, and it is a "
     "mistake to assume no oasis exists. Pace yourself, drink deeply whenever water appears, "
     "and trust that patient progress over bare ground can take you where flashier travelers "
     "never arrive."},
    {146,  // 26 Leo
     "A rainbow arches across the sky after rain.",
     "After rain, light splits into its colors and arches from one horizon to the other, a "
     "sign many traditions read as a promise. At Leo's twenty-sixth degree, the sun's white "
     "light reveals its full spectrum, as if the self were showing every shade of its nature. "
     "Hope and reconciliation live in this image. Often your clearest moments come after "
     "hardship, when the whole mixture of what happened can finally be seen as beautiful. Do "
     "not try to grab the rainbow; let it remind you that difficulty and light together can "
     "make something whole. "},
    {147,  // 27 Leo
     "Daybreak spreads its first light over the land.",
     "The first light of day touches the horizon, and everything that was hidden slowly takes "
     "shape. Near the close of Leo, this dawn suggests a new understanding of the self, calmer "
     "and clearer than the blazing noon of earlier degrees. A fresh cycle may be opening, one "
     "in which your identity feels less performed and more simply lit. Daybreak is gradual; "
     "rushing it only strains the eyes. Rise early in spirit, greet what appears without "
     "judging it, and allow the day to reveal its plan hour by hour."},
    {148,  // 28 Leo
     "Many little birds crowd together on one limb of a great tree.",
     "You see a big tree with many small birds sharing a single limb, chattering, shifting, "
     "somehow making room for all. With Leo almost spent, the individual finds a place within "
     "a lively community held up by a strong structure. Networks, families and clubs where "
     "many small voices rest on one broad branch are where you can thrive. Keeping your own "
     "song audible without crowding others off the perch is the real art. Look for the "
     "structure that can hold you, and help widen it so more can rest there safely. "},
    {149,  // 29 Leo
     "A mermaid surfaces, half woman and half fish.",
     "The mermaid belongs to two worlds, the land of form and the sea of feeling, and cannot "
     "fully live in either. At Leo's twenty-ninth degree, the self stands on a threshold "
     "before the careful earth of Virgo. A longing to enter a new realm while still shaped by "
     "the old one can leave you feeling misunderstood. Mermaids in old tales can lure sailors "
     "or save them; the difference lies in how their gifts are used. Honor your double nature, "
     "bring treasures up from the depths, and move toward the shore with open eyes."},
    {150,  // 30 Leo
     "A letter lies on the table with its envelope left unsealed.",
     "An unsealed letter rests on the table, its contents open to anyone who cares to read "
     "them. Leo ends with transparency: nothing hidden, a message freely offered. Perhaps you "
     "are ready to let your intentions be seen without guarding them. That openness is brave, "
     "and it also places trust in the discretion of others. Before you send your words out, be "
     "sure they say what you mean, because they cannot be taken back. Then let them go, "
     "confident that honesty makes a good closing chapter. "},

    // Virgo
    {151,  // 1 Virgo
     "A man's head is sketched in profile.",
     "You open Virgo with a portrait drawn in profile: a single head, seen from one side, "
     "outlined with care. After Leo's full-faced radiance, this earth sign begins by studying "
     "character through precise lines. You have an eye for the telling detail, the set of a "
     "jaw, the shape of a thought. Yet a profile shows only half the face, and analysis can "
     "miss what the other side holds. Use your clarity to understand people, yourself "
     "included, and then turn the head toward you to see them whole."},
    {152,  // 2 Virgo
     "A large white cross stands raised above the landscape.",
     "The large white cross raised over the land is a sign of faith, sacrifice and a standard "
     "by which everything nearby is measured. Early in Virgo, the urge to serve takes a clear "
     "moral direction. High ideals of purity or duty probably guide more of your choices than "
     "you admit. Such a standard strengthens, yet it can also cast a long shadow of guilt or "
     "judgment. Let your principles orient you rather than punish you. Carry your cross with "
     "quiet dignity, and let it point others toward hope instead of shame. "},
    {153,  // 3 Virgo
     "Two angels arrive to offer their protection.",
     "Beside you, in this image, stand two angels, sent to guard and guide. In the third "
     "degree of careful Virgo, the worrying mind is reminded that it is not alone with its "
     "tasks. Support surrounds you more than you allow yourself to feel: people, instinct, "
     "forces you cannot name. What needs releasing is the belief that everything depends on "
     "your vigilance. Pause, ask for help, and notice the quiet ways it comes. Doing your part "
     "well includes trusting the help that meets you halfway."},
    {154,  // 4 Virgo
     "A black child plays happily alongside white children.",
     "You see children at play who have not yet learned the divisions adults teach, a black "
     "child and white children sharing one game. Virgo's early degrees sort and classify, and "
     "here the sorting meets its limit: differences exist, yet they need not exclude. Perhaps "
     "you move between groups, or notice where categories do harm. Valuing distinction without "
     "turning it into separation is the skill to build. Bring a child's easy openness into "
     "your dealings, and let shared play dissolve the lines that do not deserve to be drawn. "},
    {155,  // 5 Virgo
     "A man asleep dreams of dancing fairies.",
     "This image gives the practical sign a dreamer: a man asleep, visited by fairies who "
     "dance through his mind. Even precise Virgo needs access to imagination, to the small "
     "magic that does not fit on a list. Your inner world is probably richer than you let on, "
     "kept hidden because it seems unproductive. Shut that world out and your work goes grey; "
     "move into it for good and the work never gets done. Keep a notebook by the bed. Let your "
     "dreams feed your craft, and your craft will carry a touch of enchantment that method "
     "alone cannot supply."},
    {156,  // 6 Virgo
     "A merry-go-round turns to music with its painted horses.",
     "Round and round goes the carousel, painted horses rising and falling to music while "
     "riders wave each time they pass. Here, at the sixth degree of Virgo, routine becomes "
     "festive: repetition is no trap if you enjoy the ride. Some of your work and habits may "
     "feel like going in circles. Ask whether you are getting anywhere, certainly, but also "
     "whether you are enjoying the motion. When you need progress, step off and walk; when you "
     "need rest, let familiar rhythms carry you with a light heart. "},
    {157,  // 7 Virgo
     "A harem.",
     "You meet here a closed world of women living behind walls, sheltered and confined, "
     "forming their own society under another's rule. Virgo at its seventh degree examines "
     "what happens when service, beauty or talent are kept inside an enclosure. You may feel "
     "that some part of your gifts has been held back by family expectations, a job or your "
     "own caution. Look honestly at who holds the keys. Inner life can grow rich in seclusion, "
     "yet every protected space needs a door that opens from the inside, so claim that freedom "
     "gently and deliberately."},
    {158,  // 8 Virgo
     "A little girl takes her very first dancing lesson.",
     "The girl at her first dance class is awkward and eager, counting steps, watching her "
     "feet, copying the teacher. Virgo loves to learn things correctly, and this degree "
     "celebrates the humble start of any discipline that will one day become grace. Perhaps "
     "you are at the start of a new skill, feeling clumsy and self-conscious. That stage is "
     "necessary, not embarrassing. Practice the basics with patience, let mistakes be part of "
     "the rhythm, and one day body and mind will move without counting."},
    {159,  // 9 Virgo
     "A man makes a drawing in the futurist manner, all angles and motion.",
     "You are holding the pencil of an artist who breaks objects into angles and lines of "
     "motion, trying to draw the future rather than the familiar. In an earthy sign known for "
     "precision, this is experiment: the analytic mind put to work inventing new forms. Ideas "
     "ahead of their time attract you, along with methods that puzzle more conventional "
     "colleagues. Keep enough structure that others can follow you. Sketch boldly, test your "
     "innovations against real use, and draw the future in careful lines. "},
    {160,  // 10 Virgo
     "Two heads look out beyond the shadows.",
     "Looking out and beyond the shadows, two faces turn toward whatever lies past present "
     "trouble. At the close of Virgo's first ten degrees, perception deepens: two minds "
     "working together see farther than one. A partner, friend or colleague can help you look "
     "past gloom, worry or doubt, and you can do the same for them. Still, the shadows are "
     "part of the terrain and should not be ignored altogether. Share your view and compare "
     "notes; two lamps find the far side of the dark sooner than one."},
    {161,  // 11 Virgo
     "A boy grows into the shape of his mother's hopes for him.",
     "You may recognize yourself in the boy being formed by his mother's dreams, growing into "
     "the shape she imagined. Virgo's eleventh degree looks at how upbringing molds us, for "
     "good and for ill. Her aspirations may have given you direction and confidence; they may "
     "also have left you unsure where her plan ends and your own wishes begin. Sort through "
     "them with kindness. Keep the ideals that truly fit, release the ones that never did, and "
     "become the person you would hope for if you were raising yourself. "},
    {162,  // 12 Virgo
     "A bride's veil is suddenly snatched away.",
     "The bride whose veil is pulled off stands exposed before she expected to be seen. In "
     "this Virgo degree, illusions, modesty or protective covers are removed, sometimes "
     "roughly. A relationship, a role or a self-image may be revealed more plainly than you "
     "planned. It can sting, but it also clears away pretense. Meet what is shown with honesty "
     "and grace. A union built on clear sight, whether with another person or with your own "
     "future, is stronger than one entered behind a veil."},
    {163,  // 13 Virgo
     "A strong statesman calms a nation gripped by political hysteria.",
     "This degree shows a steady leader facing a crowd whipped into panic, restoring order "
     "through firmness and clear thinking. Virgo's talent for analysis becomes a public "
     "service when it cuts through emotional chaos. In a storm of rumor, you can be the calm "
     "one who separates fact from fear. Beware of becoming controlling, suppressing feelings "
     "instead of addressing them. Lead with a strong but fair hand. Listen for what the "
     "hysteria is really about, then offer a practical plan that lets people breathe again. "},
    {164,  // 14 Virgo
     "A family tree is charted, branch by branch.",
     "You can trace your roots in a family tree, each name linked to parents and grandparents "
     "in a careful chart. Virgo likes to put things in order, and here it orders the past to "
     "understand the present. Knowing where you come from, the patterns of talent and trouble "
     "that run through generations, can be a real source of strength. Lineage can also become "
     "a prison. Study the branches, honor the ancestors, and then choose consciously which "
     "traits you will carry forward on your own new limb."},
    {165,  // 15 Virgo
     "A handkerchief is decorated with fine ornamental needlework.",
     "Embroidered with care, the ornamental handkerchief is a small, useful thing made "
     "beautiful by patient handwork. At the middle of Virgo, refinement shows up in details "
     "that others overlook. Finishing touches that lift the ordinary are your quiet specialty. "
     "Fussing over trimmings while larger matters wait is the way this goes astray. Let your "
     "care for beauty serve real needs; a handkerchief is for wiping tears and dust, after "
     "all. Make the practical lovely, and the lovely practical."},
    {166,  // 16 Virgo
     "Children at the zoo come face to face with an orangutan.",
     "The orangutan looks back at the children through the bars, and suddenly the line between "
     "human and animal seems thin. Virgo's sixteenth degree invites curiosity about instinct, "
     "evolution and the body we inherited. What sets us apart from other creatures, and what "
     "we share with them, is worth your fascination. Respect your animal nature without being "
     "ruled by it, and without looking down on it either. Observe your instincts with the same "
     "open wonder the children feel, and you will learn a great deal about yourself. "},
    {167,  // 17 Virgo
     "A volcano bursts into eruption.",
     "You may hold more pressure inside than your calm, efficient surface suggests, and the "
     "erupting volcano makes the point. Midway through Virgo, feelings that were neatly filed "
     "away can build until they break out. Such release can be destructive, yet volcanic soil "
     "is among the most fertile on earth. Learn the signs of buildup before they reach the "
     "top. Find regular, healthy outlets for anger and frustration, and let what breaks open "
     "create fresh ground for growth."},
    {168,  // 18 Virgo
     "Fingers rest on a Ouija board as it spells out messages.",
     "Fingertips rest lightly on the pointer as it slides toward letters that seem to spell "
     "out answers from beyond. In a sign devoted to facts, this degree looks at the mind's "
     "hunger for hidden information and its capacity to fool itself. Genuine intuition lives "
     "here, and so does the temptation to hand decisions over to chance or to outside signs. "
     "Test whatever comes through. Keep a skeptical, affectionate curiosity, and notice how "
     "often the answers were already in your own hands. "},
    {169,  // 19 Virgo
     "Swimmers race one another through the water.",
     "You can feel the spray and the pull of effort in this image of a swimming race, bodies "
     "cutting through water toward a finish. Virgo's nineteenth degree pits disciplined "
     "training against the fluid element of feeling. Competition can sharpen your skills, and "
     "racing alongside others may push you to your best. Not every task needs to be a contest, "
     "however, and your worth is not your placing. Train steadily, breathe in rhythm, and let "
     "the water teach you to move with it rather than fight it."},
    {170,  // 20 Virgo
     "A caravan of automobiles travels west together.",
     "The caravan of cars rolling west carries families and dreams toward a new life, each "
     "vehicle separate yet safer in company. Virgo's twentieth degree joins practical planning "
     "with the spirit of migration. If you are preparing a move, literal or inner, "
     "organization is what turns hope into arrival. Keep pace with others without losing your "
     "own route. Check the map, share supplies, and be ready to repair whatever breaks down "
     "along the way; the journey is the work as much as the destination. "},
    {171,  // 21 Virgo
     "A team of girls plays a game of basketball.",
     "On the court, a girls' basketball team passes, pivots and shoots, each player trained in "
     "her role. Entering the last third of Virgo, skill is measured by cooperation as much as "
     "by individual ability. Your gifts show best when you know your position and trust your "
     "teammates to know theirs. Letting others score, instead of taking over every play "
     "yourself, is part of the lesson. Practice your fundamentals, communicate clearly, and "
     "recognize that a well-run team can achieve what no single talent could."},
    {172,  // 22 Virgo
     "A royal coat of arms is displayed in rich colors.",
     "You look at a royal coat of arms, where each emblem, color and beast records a story of "
     "duty, victory and descent. Late in Virgo, order takes symbolic form: a set of values "
     "distilled into a design others can recognize. A standard to live up to, or an "
     "institution to represent, may be calling you. Hiding behind titles, or polishing an "
     "image that no longer matches reality, would betray that call. Ask what your own emblem "
     "would show. Let it stand for qualities you actually practice, and wear it with "
     "responsibility rather than vanity. "},
    {173,  // 23 Virgo
     "An animal trainer puts his animals through their paces.",
     "This image shows a trainer working with animals, shaping wild or willful creatures "
     "through patience, reward and firm consistency. Virgo's skill with habits is on display, "
     "applied to instinct, your own as well as others'. Coaching, teaching and managing come "
     "naturally, and so can taming the impulses that once ran you. Guide without breaking "
     "spirit. Work with the nature of each creature, not against it; kindness plus clear "
     "limits achieves more than force, in the circus ring and in daily life."},
    {174,  // 24 Virgo
     "Mary walks along with her little white lamb close behind.",
     ""},
    {175,  // 25 Virgo
     "A flag is lowered to half-mast.",
     "The flag lowered to half-mast tells the whole town that someone of importance has died "
     "and that respect is due. Virgo's twenty-fifth degree honors service by remembering it "
     "publicly. Perhaps you are in a season of mourning, or of acknowledging contributions "
     "that might otherwise be forgotten. Grief handled with ceremony becomes bearable and "
     "shared. Take time to mark endings properly. Pay tribute to those who came before, and "
     "let their example shape how you yourself wish to be remembered. "},
    {176,  // 26 Virgo
     "A boy swings a censer beside the priest at the altar.",
     "Swinging a censer at the altar, a young boy assists the priest, sending up clouds of "
     "incense that fill the church. At this late degree of Virgo, service becomes sacred "
     "assistance: small, faithful tasks that make a larger ritual possible. Supporting roles, "
     "work done beside the main act, can hold deep meaning for you. Valuing that work without "
     "feeling overlooked takes maturity. Perform your duties with attention and reverence, and "
     "the smoke will rise just as surely from your hand as from the priest's."},
    {177,  // 27 Virgo
     "Grand ladies of society gather for afternoon tea.",
     "You enter a drawing room where grand ladies take tea, their manners polished by long "
     "practice and a shared sense of social order. Near the close of Virgo, refinement has "
     "become tradition, a code that holds a circle together. Ritual courtesy, good taste and "
     "the comfort of knowing how things are done have real value for you. Snobbery is the "
     "shadow, manners used to keep people out. Keep the grace and drop the gatekeeping. Real "
     "elegance makes newcomers feel welcome at the table. "},
    {178,  // 28 Virgo
     "A bald-headed man who has seized power sits in command.",
     "The bald-headed man who has taken control shows authority stripped to its bare "
     "essentials, no ornament, no disguise. At Virgo's twenty-eighth degree, competence can "
     "turn into forceful command. Stepping in to run things because no one else will comes "
     "naturally, and you do it well. Rigidity is the danger, along with power grabbed simply "
     "because it was lying there. Ask what your leadership serves. Use your gift for firm "
     "organization on behalf of others, and stay open to counsel so that strength does not "
     "harden into domination."},
    {179,  // 29 Virgo
     "A man gains hidden knowledge from an ancient scroll he is reading.",
     "Bent over an old scroll, a man deciphers lines that reveal knowledge kept hidden for "
     "centuries. In the next to last degree of Virgo, study turns into initiation: careful "
     "reading opens doors. Old texts, lost traditions and specialist learning that few bother "
     "to pursue can hold great appeal. Ground what you discover in practice rather than "
     "hoarding it as secret status. Read slowly, verify what you can, and share wisdom in "
     "forms that ordinary people can use. "},
    {180,  // 30 Virgo
     "Intent on an urgent task, a man pays no heed to a false call.",
     "You close Virgo in total concentration: a man at urgent work hears a call to stop, "
     "recognizes it as a false alarm, and keeps going. The final degree of the sign crowns its "
     "discipline with the ability to tell real duty from distraction. Demands surround you, "
     "and many of them are noise. Take care not to grow deaf to the calls that truly matter. "
     "Know your priorities, protect your focus, and trust that finishing what is in front of "
     "you is often the clearest form of service."},

    // Libra
    {181,  // 1 Libra
     "A butterfly held perfectly still by a fine dart passed through its body.",
     "The first degree of Libra opens with a paradox: beauty that becomes permanent only by "
     "being stopped. You have a gift for catching a fleeting quality in a person, a mood or a "
     "design and giving it lasting form, but every act of fixing something takes a little of "
     "its life. Notice when your wish for the perfect arrangement pins down what should still "
     "be flying. Use the talent deliberately: preserve what deserves keeping, and let the rest "
     "go on moving, including the people you love. "},
    {182,  // 2 Libra
     "A light passing from one stage of human growth into the next, changing its color as it "
     "goes.",
     "You are sensitive to the moment when an old way of seeing quietly gives way to a newer "
     "one, and in early Libra that shift shows up first in how you relate to others. What once "
     "felt like a private insight starts asking to be shared, balanced and answered by someone "
     "else. The risk is living so much in the coming era that you discount the ground under "
     "your feet. Carry the light forward by translating it: put large ideas into plain words "
     "and fair everyday acts, so that others can cross the threshold with you."},
    {183,  // 3 Libra
     "Daybreak over a world in which everything familiar has been altered.",
     "Morning light falls on familiar things and they no longer look the same. Early in Libra "
     "you can wake to find that a relationship, a job or a belief has shifted overnight, and "
     "the old map no longer fits. Resist the urge to force yesterday's order onto today's "
     "landscape. Walk around first, name what is new, and let your sense of balance "
     "recalibrate; the strangeness is simply what clearer sight looks like at first, not a "
     "sign of loss. "},
    {184,  // 4 Libra
     "A circle of people gathered around a campfire at night.",
     "The fire in the middle matters less than the circle it creates. You come alive when "
     "people drop their guard and share stories, warmth and food, and you often know how to "
     "make a stranger feel included. Keep that warmth from hardening into a closed ring that "
     "decides who may sit down. Build gatherings, at home, at work or anywhere else, where "
     "everyone tends the flame and where the quiet voices get their turn before the embers "
     "fade."},
    {185,  // 5 Libra
     "A man teaching the deeper, inward truths to a few who want to learn.",
     "You hold an understanding that does not come from books alone, and people sense it even "
     "when you say little. Libra's gift is to pass it on in a form the listener can receive, "
     "balancing depth with courtesy. Beware the teacher's trap of needing students to confirm "
     "that what you know is real. Teach by asking good questions, by living what you say and "
     "by admitting where your knowledge ends; the truest lessons you give will be the ones "
     "your listeners discover for themselves."},
    {186,  // 6 Libra
     "A man's ideals taking solid, abundant form, like crystals growing in clear water.",
     "You turn ideals into things others can see and touch. What you believe tends to take "
     "shape around you, in your home, your habits, your work and the company you keep, until "
     "your values are visible to anyone who looks. Crystals are beautiful because they are "
     "fixed, and that is exactly the danger: a life needs room to grow, and principles held "
     "too rigidly stop breathing. Review your convictions now and then, keep the ones that "
     "still ring true, and let the others dissolve so new forms can grow in the same clear "
     "water. "},
    {187,  // 7 Libra
     "A woman scattering grain for her hens while keeping watch for circling hawks.",
     "You know how to look after the ordinary needs of others while staying alert to what "
     "might harm them. This is practical love: feeding, checking, guarding, without fuss or "
     "speeches. Trouble starts if you become so watchful that you see hawks in every cloud, or "
     "so protective that those in your care never learn to look up for themselves. Give "
     "generously, keep your eyes open, and teach the people you nurture to recognize danger on "
     "their own."},
    {188,  // 8 Libra
     "A fire blazing brightly in the hearth of a house that everyone has left.",
     "A fire still burns in a house where nobody is home, and it raises the question of whom "
     "it is warming. Perhaps you keep loyalties, rituals or hopes going long after the people "
     "they were meant for have moved on, or perhaps you are the one who keeps the hearth ready "
     "so that others can return. Ask honestly which it is. Where the warmth is truly waiting "
     "for someone, tend it with patience; where it is only habit, open the doors and bring new "
     "life into the rooms, or let the fire rest. "},
    {189,  // 9 Libra
     "Three paintings by old masters hung together in a quiet room of a gallery.",
     "The great works in the side room do not compete; they hang together and let each other "
     "be seen. You have a refined eye and a respect for what has lasted, and you learn a great "
     "deal by studying the best of what others have made. Reverence can go so far, though, "
     "that your own work never reaches any wall. Let the masters set your standard, then go "
     "and make something that speaks in your own voice."},
    {190,  // 10 Libra
     "A canoe nearing a safe landing after passing through rough and dangerous water.",
     "You can steer through turbulence without losing your nerve, reading the current and "
     "making small, precise corrections. Near the end of Libra's first third, the canoe honors "
     "balance in motion, not balance at rest. The real danger comes at the very end, when "
     "safety is in sight and attention slips. Stay with the paddle until the bow touches the "
     "shore, then take time to rest and to understand how you made it through. "},
    {191,  // 11 Libra
     "A professor looking over the top of his spectacles at his class.",
     "The professor lowers his glasses to see the student more clearly, a gesture that carries "
     "both authority and curiosity. You can size up a situation quickly and are often right, "
     "which makes you useful and occasionally intimidating. Watch for the habit of judging "
     "before you have truly looked. Use your sharp perception to encourage rather than to "
     "correct, so that people feel you see them, not only their mistakes."},
    {192,  // 12 Libra
     "Miners coming up from a deep shaft into the open daylight.",
     "Coming up from the dark, the miners blink at the sky and carry with them what they dug "
     "out below. Hard, hidden work may lie behind you, inner or outer, and now you are "
     "returning to the company of others with something of value. Give yourself time to adjust "
     "to the light, since the world up here moves at a different pace. Share what you found, "
     "but also wash off the dust: the depths you visited do not need to become the place you "
     "live."},
    {193,  // 13 Libra
     "Children blowing soap bubbles and watching them drift away.",
     "You carry a lightness that can refresh a tired room, a delight in things that shine for "
     "a moment and then vanish. In its middle stretch Libra values beauty and play as much as "
     "duty, and this image reminds you that not everything must last to be worth making. Play "
     "can also become a way of dodging weight and commitment. Enjoy your bubbles fully, then "
     "turn the same creative breath toward something that can hold its shape a little longer. "},
    {194,  // 14 Libra
     "A long rest in the shade at the hottest hour of midday.",
     "The middle of the day, when the sun is fiercest, is a sensible time to stop. You need "
     "rest more than you like to admit, and your balance depends on rhythm: effort, pause, "
     "then effort again. Beware of guilt about slowing down, and equally of a drowsy drift "
     "that never ends. Schedule your pauses as seriously as your work; a rested mind makes far "
     "better decisions in the afternoon of any project."},
    {195,  // 15 Libra
     "Paths that curve around and lead back to where they started.",
     "Walking in circles sounds like wasted shoe leather, yet many of life's paths are meant "
     "to loop. Perhaps you keep returning to the same people, questions or places, each time "
     "with a slightly different understanding. What matters is telling a spiral from a rut. "
     "Notice what has changed in you since the last time round; if nothing has, step off the "
     "loop on purpose, and if something has, trust that circling is how you are coming to know "
     "the center. "},
    {196,  // 16 Libra
     "A boat landing carried away by a flood, leaving no place to come ashore.",
     "You may find that a dock you counted on, a routine, an arrangement, a familiar point of "
     "contact, has been swept off by forces beyond your control. The shock is real, but so is "
     "the chance to ask where you actually want to land. Libra seeks stable connection, and "
     "here it has to build that connection again from fresh materials. Do not rush to rebuild "
     "exactly what stood before; design a landing that fits the river as it flows now."},
    {197,  // 17 Libra
     "A retired sea captain watching ships come and go from the shore.",
     "This degree speaks of experience that has left the front line without losing its value. "
     "You may be stepping back from a role that shaped you, or you may be the person others "
     "seek out for seasoned advice. The hard part is accepting a quieter position without "
     "bitterness or endless stories about the old days. Offer your knowledge freely to whoever "
     "now holds the wheel, and find a horizon of your own, because retiring from one sea is "
     "not retiring from life. "},
    {198,  // 18 Libra
     "Two men being taken into custody together.",
     "The law arrives for two people at once and asks what each has done and what they did "
     "together. You are learning about accountability in partnership: when a shared choice "
     "goes wrong, the consequences are shared too. Avoid the easy move of blaming the other "
     "person entirely, and avoid just as firmly taking all the guilt to keep the peace. Look "
     "honestly at your own part, accept the limits that follow, and let fair consequences "
     "teach you what kind of agreements to make next time."},
    {199,  // 19 Libra
     "A band of robbers lying low in a hidden camp.",
     "Hidden in the hills, the robbers are loyal to one another and suspicious of everyone "
     "else. Here you could be drawn to people who live outside the rules, or you may feel like "
     "an outsider yourself, bound to a small group by a shared grievance. Secrecy can quietly "
     "become a permanent way of life. Ask what your group is really protecting, and whether "
     "the energy spent hiding could be spent openly changing the system you resent."},
    {200,  // 20 Libra
     "A rabbi devoted to the study and teaching of his people's tradition.",
     "You have a feeling for tradition as a living conversation rather than a set of dead "
     "rules. Like a scholar who keeps arguing with ancient texts, you test inherited wisdom "
     "against present life and draw new meaning from it. Humility is the discipline here, "
     "since knowing a great deal can make you quick to pronounce and slow to listen. Serve "
     "your community as an interpreter, not a dictator, because learning is meant to be a "
     "bridge between the generations. "},
    {201,  // 21 Libra
     "A crowd of people enjoying a summer day at the beach.",
     "The beach is a great leveler: everyone in swimwear, everyone under the same sun, "
     "everyone at the edge of the same wide sea. You enjoy the easy company of ordinary people "
     "and can find your place in a crowd without needing to stand out. Take care that mixing "
     "easily does not become merging completely, losing your own direction among the "
     "umbrellas. Savor the shared day, then spend a few minutes facing the water alone and "
     "remembering what the horizon means to you."},
    {202,  // 22 Libra
     "A child helping birds to drink at a fountain.",
     "You have a simple, generous instinct to make sure living things have what they need. "
     "This is one of Libra's kindest images, care offered with no thought of reward. Adult "
     "life tests that innocence, because giving can turn calculated or tiring. Start small: a "
     "glass of water for a colleague, a word of thanks, a feeder outside the window. Tiny "
     "gestures keep the heart open, and larger generosity grows from there on its own. "},
    {203,  // 23 Libra
     "A rooster greeting the rising sun with a loud and joyful crow.",
     "You tend to sense good news before anyone else and announce it with gusto, like a "
     "rooster crowing before the household has stirred. Your optimism can wake people up and "
     "get a whole group moving. Not everyone enjoys being roused, though, and the rooster is "
     "famous for believing its crowing makes the sun come up. Share your hope generously when "
     "it helps, but remember that your part is to greet the light, not to own it."},
    {204,  // 24 Libra
     "A butterfly with an extra, third wing growing on its left side.",
     "An extra wing on one side is strange, perhaps beautiful, perhaps awkward. In this later "
     "stretch of Libra you could have a talent or sensitivity that does not fit the usual "
     "symmetry, and you may have tried to hide it in order to look balanced. Learning to fly "
     "with it, rather than in spite of it, is the work. Let your unusual quality find its "
     "purpose; what looks like imbalance may be exactly the feature that lets you move in ways "
     "others cannot. "},
    {205,  // 25 Libra
     "A pilgrim sees a single autumn leaf and suddenly grasps the meaning of life and death.",
     "You can receive a large truth from a very small thing: a leaf turning, a sentence "
     "overheard, a face glimpsed in a crowd. Late Libra grows thoughtful about the cycles "
     "every relationship and every life passes through. Stay receptive without forcing meaning "
     "onto each detail, or the real moments will be lost among invented ones. Walk your path "
     "slowly enough to notice, and when insight does arrive, let it change how you live, not "
     "only how you think."},
    {206,  // 26 Libra
     "An eagle and a great white dove, each changing into the other and back.",
     "The eagle and the dove seem to be opposites, one fierce and one peaceful, yet here they "
     "keep becoming each other. You can move between strength and gentleness, command and "
     "reconciliation, and the art lies in knowing which the moment requires. Mix-ups happen: "
     "softness where firmness is needed, or force where a kind word would do. Practice the "
     "turn consciously, so that people learn to trust that both qualities come from the same "
     "honest center. "},
    {207,  // 27 Libra
     "An airplane circling high above the ground.",
     "From above, the whole map is visible, but nothing can be touched. Here you see "
     "situations with unusual breadth, holding many viewpoints at once as Libra likes to do. A "
     "plane cannot circle forever, though, and neither can you keep weighing options without "
     "choosing where to land. Use your overview to make a decision, then come down and work at "
     "ground level; the perspective gained in the air is only useful once you put it into "
     "practice."},
    {208,  // 28 Libra
     "A man sits alone in the dark. Light slowly gathers around him.",
     "You may feel isolated in a difficult period, yet forces you cannot fully see are already "
     "moving in your favor. Two degrees before Libra ends, the lesson is that balance is "
     "sometimes restored from outside, through help, grace or timing, and not by your own "
     "effort alone. Do not refuse the light out of pride or habit. Stay open to offers of "
     "support, accept them graciously, and let them draw you back into the company of others."},
    {209,  // 29 Libra
     "Humanity working to build a bridge across the gap between what is known and what is not.",
     "This degree is about the collective effort to understand more than any one person can. "
     "You do your finest work inside a shared inquiry, linking people, ideas or disciplines "
     "that rarely meet. Slow progress, and colleagues who think very differently, will test "
     "your patience. Choose one gap you care about and lay a plank across it; bridges are "
     "built by many hands, and yours counts even if you never see the far side. "},
    {210,  // 30 Libra
     "A philosopher whose head shows three raised mounds of knowledge.",
     "The last degree of Libra crowns its long search for balance with understanding. You can "
     "think in several dimensions at once, weighing the practical, the ethical and the "
     "spiritual before you act. Three mounds of knowledge make a heavy head, and you can end "
     "up living entirely inside it, turning every experience into theory. Let your knowledge "
     "come down into your hands and your relationships; wisdom proves itself in how fairly and "
     "kindly you treat people, not in how much you know."},

    // Scorpio
    {211,  // 1 Scorpio
     "A sightseeing bus full of tourists touring a city.",
     "You enter Scorpio's deep waters through curiosity, wanting to see how other people live, "
     "love and manage their affairs. At this first degree the view is still from the window of "
     "a tour bus: lively, varied and a little distant. Sooner or later you will need to step "
     "off and actually engage. Let your interest lead you somewhere specific, a conversation, "
     "a neighborhood, a commitment, and discover that real understanding begins where the "
     "guided tour ends. "},
    {212,  // 2 Scorpio
     "A broken bottle and its perfume spilled across the floor",
     "Once the bottle breaks, the fragrance fills the whole room; the container is lost, but "
     "the essence spreads. Early in Scorpio, something you held carefully can shatter: a plan, "
     "a privacy, a relationship in its old form. The hurt is real, yet the best of what was "
     "contained is now reaching farther than it ever could before. Grieve the broken shape, "
     "then notice where its sweetness has traveled and let it do its work."},
    {213,  // 3 Scorpio
     "Neighbors joining together to raise the frame of a house in a single day.",
     "The walls go up because many people lift at once. You are learning the power of shared "
     "effort, the Scorpio truth that some things can only be built by pooling strength and "
     "resources. Give your part without keeping a tally, and accept help without feeling "
     "indebted forever; both are harder than they sound. Show up for other people's projects, "
     "ask for hands when you need them, and let mutual reliance become a foundation instead of "
     "a burden. "},
    {214,  // 4 Scorpio
     "A young person carrying a lit candle in both hands.",
     "You carry a small, steady flame of purpose, often with more sincerity than you let "
     "others see. This image honors the devotion of youth, or of any beginner, protecting an "
     "inner light through drafty rooms. Two mistakes are possible: hiding the candle so well "
     "that nobody benefits, or waving it so boldly that it gutters. Walk carefully and keep "
     "going; quiet commitment can light the way for others without ever needing to be a "
     "bonfire."},
    {215,  // 5 Scorpio
     "A vast and rugged shoreline of rock battered by the sea.",
     "This image is about endurance: the rocks take wave after wave and remain. You have a "
     "deep capacity to stand firm under emotional pressure, and others lean on your steadiness "
     "more than they say. The cost can be hardness, a refusal to let anything reach you. Stay "
     "solid where it counts, but allow the tide to smooth a few edges; resilience that never "
     "softens eventually cracks, while strength with some give lasts far longer."},
    {216,  // 6 Scorpio
     "Crowds of prospectors racing west in search of gold.",
     "When news of gold spreads, people drop everything and run. You feel the pull of "
     "opportunity keenly here, whether the riches are material or not, and Scorpio's intensity "
     "gives you real stamina for the hunt. Gold fever is contagious, and excitement is easily "
     "mistaken for value. Before you pack, ask what you are truly seeking and what it would "
     "cost you to leave; the lasting treasure is often the skill and character you develop "
     "while you dig. "},
    {217,  // 7 Scorpio
     "Divers in heavy suits descending to the bottom of the sea.",
     "You are made for depth and rarely satisfied with surface explanations of people or "
     "events. Like a diver in heavy gear, you can go down where others cannot breathe and "
     "bring up what is hidden. Divers get into trouble by staying down too long or by going "
     "without a line to the surface. Prepare well, keep your ties to trusted people, and come "
     "back up with what you found, because insight is meant to be shared, not hoarded on the "
     "seabed."},
    {218,  // 8 Scorpio
     "The moon casting a path of light across a calm lake at night.",
     "The moon's path on still water is beautiful only while the surface is calm. You have a "
     "reflective, receptive side that can mirror the deeper meanings of life with great "
     "clarity, provided you let the wind die down. Emotional turbulence scatters the image "
     "into fragments. Make room for quiet in your days: evenings without noise, walks, slow "
     "attention. In that stillness your intuition becomes a clear path you can actually "
     "follow. "},
    {219,  // 9 Scorpio
     "A dentist at work repairing a patient's teeth.",
     "Nobody looks forward to the dentist's chair, yet the small ache left alone becomes a "
     "large one. Chances are you are putting off something uncomfortable: a conversation, a "
     "checkup, a correction in how you handle money or habits. Scorpio does not flinch from "
     "what hurts when the hurt leads to healing. Book the appointment, literal or figurative; "
     "a brief discomfort now saves a great deal of pain later and lets you bite into life with "
     "confidence again."},
    {220,  // 10 Scorpio
     "Friends and members of a community sharing a supper together.",
     "You find strength in belonging, at the table where people who share a purpose sit down "
     "as equals. A meal shared this way renews loyalties and quietly settles old tensions. "
     "Keep the fellowship open and honest; a circle that closes ranks against outsiders soon "
     "goes stale. Host, attend, pass the bread; let the warmth of common purpose nourish you, "
     "and remember to set an extra place for the newcomer. "},
    {221,  // 11 Scorpio
     "A man who was drowning being pulled from the water.",
     "Pulled from the water at the last moment, a person learns what help really means. "
     "Sometimes you are the rescuer, acting boldly when someone is overwhelmed; sometimes you "
     "are the one who needs to stop struggling and let a hand reach you. Both roles demand "
     "trust. If you are going under, take what is offered without shame; if you are on the "
     "shore, act quickly but wisely, because a panicking swimmer can pull the rescuer down too."},
    {222,  // 12 Scorpio
     "An elegant ball held at a foreign embassy.",
     "The ballroom of an embassy is a place where power wears its best clothes and diplomacy "
     "happens between dances. You are skilled, or can become skilled, at moving among "
     "influential people and reading what lies beneath polite conversation. The temptation is "
     "to become all surface, charming everyone while trusting no one. Use your social "
     "intelligence to build real bridges between groups, and keep at least a few friendships "
     "where you never need to perform. "},
    {223,  // 13 Scorpio
     "An inventor testing a new device in a cluttered workshop.",
     "You have an experimental mind that wants to know how things work and how they could work "
     "better. In Scorpio this curiosity goes deep: you take apart assumptions as readily as "
     "machines. Failures are part of your method, yet you can judge yourself more harshly than "
     "the process deserves. Keep notes, keep trying, and let each failed attempt teach you "
     "something specific; breakthroughs tend to come to whoever stays in the workshop longest."},
    {224,  // 14 Scorpio
     "Linemen climbing poles to repair the telephone wires.",
     "This is the degree of the people who keep communication flowing, climbing into exposed "
     "places so that others can talk. In your family or at work this role may be yours, "
     "repairing broken connections and carrying messages nobody else will handle. The job is "
     "demanding and often unseen. Take the necessary precautions, emotional as well as "
     "practical, and ask for recognition when it is due; being a reliable channel should not "
     "mean being invisible."},
    {225,  // 15 Scorpio
     "Children playing among five small heaps of sand.",
     "Five heaps of sand become a whole world in children's hands. At this middle Scorpio "
     "degree the image hints at the five senses, and at how much you learn by touching, "
     "shaping and rebuilding. When you take life this seriously, it is easy to forget how much "
     "play teaches. Give yourself permission to experiment without a fixed result; what you "
     "build for fun today can reveal the shape of what you want to create in earnest tomorrow. "},
    {226,  // 16 Scorpio
     "A girl's serious face suddenly breaking into a smile.",
     "The moment a guarded face breaks into a smile, everything in the room softens. A serious "
     "mask suits you in true Scorpio fashion, watchful and private, yet your warmth is all the "
     "more powerful for being genuine and rarely shown. Caution alone is a poor reason to hold "
     "it back. Let others see your delight when you feel it; a sincere smile can open doors "
     "that strategy and intensity never will."},
    {227,  // 17 Scorpio
     "A woman who is both mother and father to her own child.",
     "You may be carrying a double role, providing both tenderness and structure, income and "
     "comfort, for someone or something you brought into being. This degree recognizes the "
     "self-reliance that grows when help is absent. Exhaustion can creep in, along with the "
     "belief that you must do everything alone forever. Honor the strength you have built, "
     "then look for allies; independence is a gift, not a vow to refuse all support. "},
    {228,  // 18 Scorpio
     "A forest glowing with the red and gold colors of autumn.",
     "Before the leaves fall they blaze, and the woods are never more vivid than in the season "
     "of letting go. Right now you could be at the height of your powers in some area just as "
     "that chapter begins to close. Enjoying the splendor without clinging to it is the task. "
     "Harvest what you have learned, share its richness with others, and trust that the bare "
     "season ahead is preparing the ground for new growth."},
    {229,  // 19 Scorpio
     "A parrot listening closely and then repeating what it heard.",
     ""},
    {230,  // 20 Scorpio
     "A woman pulling apart two heavy dark curtains.",
     "You have the courage to open what others would rather keep closed, whether a family "
     "secret, a hidden feeling or an uncomfortable truth. Scorpio's task here is revelation "
     "done with care. Timing and tact matter, because light let in too suddenly can blind as "
     "well as illuminate. Draw the curtains with respect for everyone in the room, and be "
     "ready to help people make sense of what they see once the dark is gone. "},
    {231,  // 21 Scorpio
     "A soldier who has walked away from his post.",
     "The soldier who leaves his post may be a coward, or may be someone who has finally "
     "refused an order that conflicts with conscience. A crisis of loyalty can arrive in which "
     "obligations to a group and obligations to yourself pull in opposite directions. Be "
     "honest about your real motive. If you are running from fear, go back and face it; if you "
     "are answering a deeper duty, accept the consequences openly and stand by your choice."},
    {232,  // 22 Scorpio
     "Hunters setting out at dawn to shoot ducks.",
     "You are at your best with a clear target, an early start and good companions, like "
     "hunters heading out to the marsh before sunrise. The pleasure of pursuit sharpens your "
     "senses and your planning. Restlessness can spoil it: always chasing, never sitting down "
     "to enjoy what the day brought. Aim your drive at goals that actually matter to you, "
     "share the outing with people you trust, and know when to pack up and go home. "},
    {233,  // 23 Scorpio
     "A rabbit changing into a fairy.",
     "Something timid and earthbound turns into a creature of light. Likewise, a part of you "
     "that has lived by caution and quick escape can change into something playful, magical "
     "and free. Believing the change is possible is the hard part, since habit keeps pulling "
     "you back into the burrow. Feed your imagination, spend time with people who see more in "
     "you than your fear, and let your gentleness become a source of enchantment rather than a "
     "reason to hide."},
    {234,  // 24 Scorpio
     "Crowds descending a mountainside to hear one man speak.",
     "You may find people seeking you out for what you have to say, or you may be the one who "
     "comes down from your own heights to listen to someone who speaks with real conviction. "
     "Scorpio understands influence: one voice charged with sincerity can move many. Crowds "
     "can be moved by charisma with nothing behind it, and speakers can come to rely on it. "
     "Speak only what you truly know, and when you listen, keep your own judgment awake."},
    {235,  // 25 Scorpio
     "An X-ray photograph revealing the bones beneath the skin.",
     ""},
    {236,  // 26 Scorpio
     "A band of Native Americans setting up camp in a new place.",
     "The tents go up, the fire is laid, and in a short time a strange place becomes home. You "
     "are adaptable in a deep way, able to settle into new surroundings by working with the "
     "land and the people rather than against them. Do not let the sense of impermanence go so "
     "far that you never truly commit. Make your camp with care wherever you are, respect the "
     "ground you have been given, and let home be something you create, not something you keep "
     "searching for. "},
    {237,  // 27 Scorpio
     "A military band marching through the streets.",
     "You respond powerfully to rhythm, ceremony and collective spirit, and you can stir "
     "others to act together. A marching band turns many separate efforts into a single moving "
     "force. Yet a good drum can sweep you along without your ever asking where the parade is "
     "heading. Use your ability to rally people for causes you have examined carefully, and "
     "keep your own step even when the music is loud."},
    {238,  // 28 Scorpio
     "The king of the fairies drawing near to his own realm.",
     "Approaching the border of his kingdom, the fairy king is about to claim a realm of "
     "imagination and subtle power. Late in Scorpio, authority over an inner world is coming "
     "to you: a creative field, a spiritual practice, a domain that is yours by nature. Rule "
     "it with grace rather than possessiveness, or the magic will leave. Step into your "
     "territory with confidence, and govern it in a way that lets others glimpse its wonder. "},
    {239,  // 29 Scorpio
     "A Native American mother begging the chief to spare the lives of her children.",
     "The mother stands before the chief with nothing but her love and her words. Sometimes "
     "you must speak up for those who depend on you, confronting authority with courage when "
     "something precious is at stake. Plead with dignity, appealing to the best in the person "
     "who holds power rather than only to their fear. Let compassion make you brave; a "
     "sincere, well-chosen appeal can soften even the hardest decision."},
    {240,  // 30 Scorpio
     "A jester playing pranks on Halloween night.",
     "This final degree of Scorpio lets humor have the last word over darkness. You can see "
     "the absurd side of life's heaviest themes, death, power and secrecy, and your jokes can "
     "release tension that nobody else knows how to touch. Mockery that wounds, or laughter "
     "used to dodge real feeling, is the misuse of the gift. Use your wit to free people, "
     "never to shame them; at its best, your playfulness shows that what we fear loses its "
     "grip once we can laugh with it. "},

    // Sagittarius
    {241,  // 1 Sagittarius
     "Old soldiers gather around a campfire to relive their campaigns.",
     ""},
    {242,  // 2 Sagittarius
     "The ocean whipped into whitecaps by a strong wind.",
     "The wind that raises whitecaps across open water is the same restless force that runs "
     "through you in these first degrees of Sagittarius. Your feelings rarely stay flat for "
     "long; a new idea, a chance remark or a change of plans can whip the surface of your mood "
     "into foam. Such agitation is not a flaw, it is energy looking for a direction. The trap "
     "is mistaking surface turbulence for the state of the deep water, which is steadier than "
     "it looks. When you feel churned up, name the wind that is blowing, then decide whether "
     "to raise a sail or simply wait for it to pass. "},
    {243,  // 3 Sagittarius
     "Two men bent over a game of chess.",
     "You are at your best when you can see several moves ahead, and this picture of two "
     "players leaning over a chessboard shows the young Sagittarian fire learning strategy. "
     "Competition sharpens you, yet the real opponent is often your own impatience to leap to "
     "the finish. A good game requires respect for the other person's intelligence and the "
     "acceptance that every advance exposes something. Practice slowing down at the very "
     "moment you most want to strike. Ask what your rival wants, not only what you want, and "
     "you will find that thinking in turns rather than in bursts makes your enthusiasm far "
     "more effective."},
    {244,  // 4 Sagittarius
     "A small child taking its first unsteady steps.",
     "Every first step is a small fall that someone catches, and the image of a toddler "
     "tottering across a room shows how any great Sagittarian journey really begins. Perhaps "
     "you expect to stride confidently toward a distant goal, yet the honest truth is that you "
     "are still finding your balance. Stumbling belongs to the lesson; it is not proof that "
     "you should stop. Let yourself be a beginner in public, accept a steadying hand when one "
     "is offered, and celebrate progress measured in inches. Confidence built wobble by wobble "
     "outlasts any show of certainty."},
    {245,  // 5 Sagittarius
     "An old owl sitting alone high in a tree.",
     "The owl sits high in the branches while the forest rustles below, watching rather than "
     "chasing. In a sign famous for its urge to rush toward the horizon, this image offers a "
     "quieter wisdom: knowledge gained through patient observation, often at night, when other "
     "people have stopped paying attention. In a group, you are often the first to see what is "
     "really going on while everyone else argues. The risk is aloofness, a habit of commenting "
     "from above without joining the life beneath you. Share what you notice, briefly and at "
     "the right moment, and your silence becomes a resource, not a wall. "},
    {246,  // 6 Sagittarius
     "A game of cricket played on a village green.",
     "You understand instinctively that a game is more than winning; it is a set of shared "
     "rules that lets people compete without becoming enemies. The cricket match on a village "
     "green, with its long afternoons, its pauses for tea and its unspoken etiquette, points "
     "to sportsmanship and to belonging within a community. Your fire here is social and "
     "playful. The harder discipline is accepting rules you did not write, and playing fairly "
     "when no umpire is watching. Join teams, clubs or traditions that give your energy a "
     "form, and notice how much of your reputation is built by the way you lose."},
    {247,  // 7 Sagittarius
     "Cupid knocking at a closed door.",
     "Love rarely breaks down the door; it knocks, and the image of Cupid waiting at the "
     "threshold tells you that something tender is asking to be let in. Sagittarius likes to "
     "travel light and keep its options open, so you may hesitate to answer, fearing that "
     "affection will tie you down. Yet this knock is also an invitation to a wider world, one "
     "you would only discover by sharing it with someone. Notice where you keep people on the "
     "doorstep with jokes or busyness. Open the door a little, ask who is there, and let your "
     "generosity of spirit include real intimacy. "},
    {248,  // 8 Sagittarius
     "Crystals and rocks slowly forming deep within the earth.",
     "This is a slow degree hidden inside a fast sign. Deep under the ground, pressure and "
     "time arrange minerals into crystal and stone long before anyone sees them. Much of what "
     "you are becoming is forming in the same unseen way: convictions, skills and values "
     "taking shape beneath the surface of a busy life. Frustration comes when nothing visible "
     "seems to happen. Trust the invisible work, protect it from being dug up too early, and "
     "give your ideas the weight of experience before you announce them. Whatever hardens "
     "slowly in you will last."},
    {249,  // 9 Sagittarius
     "A mother leading her children up a flight of stairs.",
     "The mother guiding her children up the stairs, one step at a time, holds a picture of "
     "education as patient ascent. Life may place you in the guide's role, as a parent, "
     "teacher, manager or older friend, and your task is to climb at a pace the youngest can "
     "manage. Sagittarius wants to take the steps three at a time; here, the upper floor is "
     "reached only if everyone arrives together. Watch for irritation with people who learn "
     "more slowly than you do. Hold out a hand, explain each step plainly, and you will "
     "discover that teaching deepens your own understanding. "},
    {250,  // 10 Sagittarius
     "A golden-haired goddess of opportunity holding out her hand.",
     ""},
    {251,  // 11 Sagittarius
     "A lamp burning at the left side of a temple, lighting the wisdom of the body.",
     "Inside a temple, a lamp burns on the left side, lighting the wisdom that lives in the "
     "body itself. Here the Sagittarian search for truth turns toward physical experience: "
     "health, breath, movement and the knowledge that comes from close attention to the "
     "senses. Perhaps you were taught to trust ideas over sensations, yet your body often "
     "knows sooner than your mind when something is right or wrong. Treat it as a sanctuary "
     "rather than a vehicle to be driven hard. Build daily habits that keep that lamp lit, and "
     "let what they teach you inform your larger beliefs."},
    {252,  // 12 Sagittarius
     "A flag changes into an eagle that crows like a rooster.",
     "You may discover that a symbol you once simply waved now comes alive and demands to be "
     "lived. A flag becomes an eagle, and the eagle crows like a rooster announcing dawn: "
     "ideals turning into action, and action heralding something new. Midway through "
     "Sagittarius, the question is whether your beliefs are decorations or living forces. The "
     "danger is loud proclamation without substance, crowing before the sun has actually "
     "risen. Pick one principle you claim to hold and embody it visibly this week. When your "
     "life carries the message, you need far fewer words to announce it. "},
    {253,  // 13 Sagittarius
     "A widow's hidden past is brought into the open.",
     "The past does not stay buried for long in a sign that hunts for truth, and a widow's "
     "history brought to light points to secrets surfacing, sometimes your own, sometimes "
     "those of people close to you. Disclosure can feel like exposure, yet it often frees you "
     "from the tiring work of keeping a story straight. Meet what emerges with honesty rather "
     "than defensiveness, and judge the revelations of others with mercy. Old facts can be "
     "integrated once they are seen. Let what comes to light be examined calmly, then allow it "
     "to become part of a fuller and more believable life."},
    {254,  // 14 Sagittarius
     "The Great Pyramid and the Sphinx standing in the desert.",
     "This image of the Pyramids and the Sphinx holds the grandest Sagittarian themes: "
     "enduring achievement, riddles that outlast civilizations, knowledge passed silently "
     "across thousands of years. Ancient wisdom may call to you, along with long projects and "
     "the wish to build something that outlives you. Such ambition is healthy, provided you "
     "remember that monuments are made of single stones laid one after another by many hands. "
     "The Sphinx adds that some questions are meant to be lived with rather than solved. "
     "Commit to your long work, and be patient with the mysteries that refuse to yield. "},
    {255,  // 15 Sagittarius
     "A groundhog coming out of its burrow to look for its shadow.",
     "Each February the groundhog peers out of its burrow to see whether winter will hold, and "
     "this homely image speaks of reading signs and timing your moves. At the middle of "
     "Sagittarius your prophetic streak turns practical: you sense when conditions are ripe "
     "and when it is wiser to stay in a little longer. Superstition is the pitfall, letting "
     "one omen, one remark or one bad day decide everything. Look at the whole season, not "
     "merely a shadow. Gather evidence, trust your instinct, and accept that going back "
     "underground for a while can be as intelligent as stepping out."},
    {256,  // 16 Sagittarius
     "Seagulls circling and watching a ship at sea.",
     "You are skilled at following movements larger than yourself, like the gulls that wheel "
     "around a ship, alert and ready to dive for whatever the vessel leaves in its wake. That "
     "awareness is a gift, since you read currents and openings that others miss. Its shadow "
     "is dependence: hovering at the edge of someone else's voyage, waiting for scraps instead "
     "of steering a course of your own. Ask honestly where you are living off the wake of a "
     "bigger enterprise. Use your keen eye to find a direction that belongs to you; alertness "
     "is meant to grow into initiative. "},
    {257,  // 17 Sagittarius
     "An Easter sunrise service held outdoors.",
     "You know something about resurrection, about rising after a season that felt like an "
     "ending. An Easter sunrise service gathers people outdoors in the cold half-light to "
     "greet the returning sun, and its meaning for you is renewal through shared faith. "
     "Whatever your beliefs, this degree points to the power of hope practiced together. "
     "Cynicism is the enemy here, since Sagittarius can swing from fervor to doubt. Find "
     "rituals that mark new beginnings, get up early for something that matters, and stand "
     "beside others who are willing to hope; the dawn is more convincing when it is witnessed "
     "in company."},
    {258,  // 18 Sagittarius
     "Small children wearing sunbonnets at play.",
     "Little children in sunbonnets, shaded from the glare while they play, suggest an "
     "innocence that is looked after rather than exposed. Here your Sagittarian openness needs "
     "a little shade. Perhaps you trust too quickly or wander into situations where enthusiasm "
     "alone cannot protect you. Nothing here asks you to grow suspicious; the point is to pair "
     "freedom with sensible care. Think of the simple precautions that let joy last longer, "
     "whether in money, health or relationships. Protect the playful part of yourself, and you "
     "will keep your capacity for delight well into adulthood. "},
    {259,  // 19 Sagittarius
     "Pelicans leaving a polluted shore to find a new home.",
     "The pelicans leaving a spoiled shoreline for cleaner water show creatures deciding that "
     "survival matters more than habit. A time can come when the place, job or community that "
     "once fed you has become polluted, and staying would slowly harm you. Sagittarius has a "
     "gift for moving on, yet this move is not flight for the thrill of it; it is a considered "
     "migration toward health. The hard part is knowing when to fight for a home and when to "
     "leave it. Look honestly at what is being poisoned, take others with you if you can, and "
     "make the new place better than the old."},
    {260,  // 20 Sagittarius
     "Men cutting blocks of ice from a frozen pond.",
     "You can turn a frozen situation into something useful, just as men once sawed blocks of "
     "ice from winter ponds to keep food cool in summer. The image speaks of foresight and of "
     "hard, cold work done now for comfort later, and it shows the Sagittarian fire learning "
     "to be practical. Perhaps there is a stalled project, a chilly relationship or a lean "
     "season of income; instead of waiting for a thaw, cut it into manageable pieces and store "
     "what you can. Beware of labor that forgets its purpose. Plan for the season ahead, and "
     "let today's effort become tomorrow's relief. "},
    {261,  // 21 Sagittarius
     "A child and a dog both wearing borrowed eyeglasses.",
     "You may be trying on other people's views to see whether they fit, like the child and "
     "the dog playfully wearing borrowed glasses. There is humor in the picture and a real "
     "lesson too: imitation is how we learn, yet a borrowed lens eventually blurs your own "
     "sight. As Sagittarius enters its last decanate, it starts asking what you truly believe "
     "rather than what you have absorbed from teachers and authorities. Enjoy experimenting "
     "with perspectives, laugh at yourself, then take the glasses off. Notice what you see "
     "with your own eyes, and trust it enough to speak from it."},
    {262,  // 22 Sagittarius
     "A small Chinese laundry on a busy city street.",
     "You may underrate the dignity of ordinary tasks done well, or feel overlooked while "
     "carrying a great deal. The Chinese laundry tucked into a crowded street evokes immigrant "
     "families who built a life through patient service and tight cooperation, keeping a whole "
     "neighborhood clean with work nobody noticed. This late Sagittarius degree honors humble "
     "labor and cultural roots maintained far from home. Resentment and isolation are the "
     "risks. Take pride in your craft, keep your traditions alive, and let people glimpse the "
     "care behind what you provide; respect tends to follow quiet reliability. "},
    {263,  // 23 Sagittarius
     "Immigrants arriving at the gates of a new country.",
     "The moment of crossing into a new country, papers in hand, is filled with fear and hope "
     "in equal measure. You could be entering a new world, literal or figurative: a culture, a "
     "profession, a language, a stage of life where the rules are unfamiliar. Sagittarius "
     "loves foreign lands, but this image is less about tourism than about committing to "
     "belong. Newcomers tend either to cling to the old identity or to drop it too fast; look "
     "for the middle path. Learn the customs of the place you are entering, offer what you "
     "bring, and remember that newcomers often renew the place that receives them."},
    {264,  // 24 Sagittarius
     "A bluebird perched at the door of a house.",
     "Happiness often lands on the doorstep rather than at the end of a long quest, and the "
     "bluebird perched by the door suggests you may already hold what you are seeking. "
     "Sagittarius tends to believe fulfillment lives over the next hill. Here the fire of the "
     "sign settles down and finds contentment in home, in small rewards, in luck that visits "
     "the prepared. Your task is simply to notice it. Spend a day treating ordinary comforts "
     "as good fortune; gratitude will not dull your ambitions, it will only stop you from "
     "running past the joy already waiting for you. "},
    {265,  // 25 Sagittarius
     "A chubby boy riding a hobbyhorse.",
     "You can throw yourself into imaginative play with total conviction, like a round-cheeked "
     "boy galloping on a wooden hobbyhorse as though it were a warhorse. That enthusiasm is "
     "precious, and it has a comic side: plenty of motion, very little actual travel. This "
     "late in Sagittarius it is fair to ask if your adventures are real or rehearsed. Do not "
     "lose the joy of pretending; it is often where ambitions begin. Just check now and then "
     "whether your horse can carry you anywhere, and turn one favorite fantasy into a concrete "
     "plan before the excitement fades."},
    {266,  // 26 Sagittarius
     "A flag bearer marching at the head of a column.",
     "The flag bearer walks at the front, carrying a symbol that belongs to everyone behind "
     "him, and the image hands you the role of representing a cause larger than yourself. You "
     "may be the visible face of a team, a movement, a family or an idea. That honor carries "
     "exposure: whoever holds the banner is the first to be seen and the first to be targeted. "
     "Remember that the flag is not you. Carry it with dignity, listen to those marching "
     "behind, and be willing to hand it on when the time comes; leadership of this kind is a "
     "form of service. "},
    {267,  // 27 Sagittarius
     "A sculptor at work shaping a block of stone.",
     "You hold a chisel, figuratively, and the material in front of you is your own life. A "
     "sculptor cuts away stone to reveal the form he has imagined, and this late Sagittarian "
     "degree concerns giving lasting shape to vision. Big ideals mean little until they are "
     "carved into something real, and carving means removing what does not belong. Hesitation, "
     "the fear of an irreversible cut, is what holds you back. Decide what you are shaping, "
     "then clear away the excess with care and courage: the needless commitment, the "
     "half-hearted plan, the habit that blurs the outline. Your form emerges through "
     "subtraction."},
    {268,  // 28 Sagittarius
     "An old bridge spanning a beautiful stream.",
     "This old bridge over a lovely stream has carried generations across the water, and its "
     "beauty comes as much from endurance as from design. Think of yourself as a link between "
     "two worlds: past and present, two families, two cultures, two schools of thought. Near "
     "its close, Sagittarius turns vision into something lasting and useful to others. Part of "
     "the lesson is accepting that you are walked upon, in the best sense, a means and not a "
     "destination. Maintain the structures that connect people, repair what is worn, and honor "
     "what earlier builders made possible. "},
    {269,  // 29 Sagittarius
     "A fat boy mowing the lawn on a hot day.",
     "Sweat, effort and a slightly comic picture: a heavy boy pushing a mower in the heat, "
     "doing a chore that is good for him and for the household. As Sagittarius nears its end, "
     "the image brings lofty fire down to earth. Philosophy may appeal to you more than "
     "discipline, yet growth here arrives through repetitive, unglamorous physical work. "
     "Self-consciousness and idleness both tempt you to avoid tasks that expose your limits. "
     "Find the lawn that needs mowing in your life, whether fitness, finances or clutter, and "
     "keep at it one strip at a time. Results appear gradually, to you and to others."},
    {270,  // 30 Sagittarius
     "The Pope blessing a crowd of the faithful.",
     "The final degree of Sagittarius shows a spiritual leader blessing the crowd: wisdom at "
     "last offered back to those who seek it. Perhaps you carry authority in matters of "
     "belief, knowledge or ethics, and people may look to you for reassurance. Here the sign's "
     "long quest culminates, and understanding becomes benediction. Spiritual pride is the "
     "hazard, forgetting that a blessing flows through you rather than from you. Use whatever "
     "standing you have to encourage, never to control. Offer your best insight generously, "
     "stay humble about its source, and prepare to give it solid form as Capricorn begins."},

    // Capricorn
    {271,  // 1 Capricorn
     "An Indian chief claiming recognition before a council.",
     "You enter Capricorn with the bearing of a chief who stands before a council and insists "
     "that his authority be acknowledged. The first degree of the sign concerns legitimate "
     "power: the right to lead, earned through responsibility to a people. If you have felt "
     "overlooked, this is the moment to claim your place. That claim holds when it rests on "
     "real service and not on ego. Ask for recognition without arrogance and without apology. "
     "State plainly what you have built and whom you represent, then let your record speak; "
     "authority is strongest when others can see that it protects them. "},
    {272,  // 2 Capricorn
     "Three stained-glass windows, one of them damaged by war.",
     "The three stained-glass windows, one shattered in war, suggest that your structures of "
     "meaning have been tested by conflict. Somewhere you carry a wound in a part of life that "
     "once let light through beautifully: faith, family, trust in institutions. Capricorn "
     "responds to damage by rebuilding, and that is the work now. Two temptations pull at you, "
     "pretending nothing broke or becoming defined by the break. Grieve what was lost, then "
     "set about restoration with patience, perhaps in a new pattern. Light entering through a "
     "repaired window often tells a deeper story than light through an untouched one."},
    {273,  // 3 Capricorn
     "A human soul open to growth and understanding.",
     "Openness is the unexpected gift of this early Capricorn degree, which shows a human soul "
     "ready to grow and to understand. However practical and guarded you consider yourself, "
     "something in you is now willing to be taught. That receptivity is the soil in which "
     "lasting achievement takes root. Fear of appearing naive can close it off, and so can the "
     "habit of deciding in advance what you will accept. Approach teachers, books and "
     "experiences with a listening attitude. Ambition built on real understanding proves "
     "steadier than ambition built on assumption, so make learning part of the climb. "},
    {274,  // 4 Capricorn
     "A group of people climbing into a large canoe.",
     "This picture of several people climbing carefully into one large canoe describes "
     "collective effort and the trust it takes to travel together. So early in the sign, the "
     "lesson is joining a team, a company or a family venture where everyone's weight must be "
     "balanced for the boat to stay afloat. The Goat's practical genius shows in organization: "
     "who sits where, who paddles, who steers. Wanting to control every stroke will tip you "
     "over. Agree on the direction, respect each person's position, and keep your own paddle "
     "moving. When the crew finds its rhythm, the journey becomes faster and surprisingly "
     "enjoyable."},
    {275,  // 5 Capricorn
     "Indians paddling a canoe while others dance a war dance.",
     "The warriors paddling toward action while others dance to raise their courage show how "
     "ritual readies people for a struggle. If you are gathering strength for a challenge, "
     "this degree says that mobilizing energy, emotional as much as physical, is part of the "
     "strategy. An earth sign is never reckless; it prepares. Beware of aggression that "
     "forgets its aim, and equally of staying forever in rehearsal. Create rituals that focus "
     "your determination, whether training, music or a shared pledge with allies. Then move, "
     "because preparation finds its meaning only when it leads to action. "},
    {276,  // 6 Capricorn
     "A dark archway with ten logs lying at its foot.",
     "Beyond a dark archway lie ten logs, a quiet picture of completion and of a threshold "
     "into the unknown. Ten is the number of a cycle fulfilled, and the logs suggest fuel "
     "gathered for a fire not yet lit. Chances are you stand at a point where one phase of "
     "effort is finished and the next has not shown its face. Capricorn dislikes uncertainty, "
     "yet this passage must be walked without full sight, and demanding guarantees first will "
     "only keep you waiting outside. Take stock of what you have stored, carry it with you, "
     "and step through; the darkness is only the entrance."},
    {277,  // 7 Capricorn
     "A veiled prophet speaking with great power.",
     "You may carry an influence that works best unseen, like a veiled prophet whose power "
     "lies partly in what is not shown. Capricorn understands authority, and this degree "
     "describes a form of it that operates through presence, timing and reserve instead of "
     "display. People may sense your weight before they learn your name. Secrecy can slide "
     "into manipulation, though, and reserve can become a hiding place from responsibility. "
     "Use your influence only for ends you could defend openly. Speak rarely but truthfully, "
     "and let your discretion serve something larger than self-protection. "},
    {278,  // 8 Capricorn
     "Birds singing happily inside a house.",
     "Home becomes a place of music in this gentle degree from the first third of Capricorn, "
     "where birds sing cheerfully indoors. Amid the sign's serious ambitions, you are reminded "
     "that success means little if your private life is silent or tense. It is easy to pour so "
     "much energy into building outward that joy at home starts to feel like a luxury. Make "
     "contentment a priority instead of an afterthought. Bring life indoors: people you love, "
     "good conversation, plants, small celebrations. A household that sings sustains every "
     "other goal, and your public efforts feel lighter when they rest on a happy domestic base."},
    {279,  // 9 Capricorn
     "An angel carrying a harp.",
     "The angel with a harp brings a note of heavenly harmony into the earthy world of "
     "Capricorn. Your practical efforts grow lighter when tuned to something beautiful, "
     "whether music, prayer, art or an inner sense of rightness. Discipline and grace, this "
     "degree insists, are not opposites. Dismissing the spiritual as impractical would rob you "
     "of a deep well of strength. Allow yourself to be moved, and let inspiration shape the "
     "way you work as well as what you work on. A life tuned to an inner melody holds together "
     "under pressure far better than one run by duty alone. "},
    {280,  // 10 Capricorn
     "An albatross feeding from a sailor's hand.",
     "You may find that trust arrives from an unexpected, even wild, quarter, like the great "
     "albatross taking food from a sailor's hand. The image holds a lesson in gentleness "
     "within strength, and in the good fortune that follows respect for nature and for others. "
     "Old seafaring lore held that harming an albatross brought disaster, while caring for it "
     "brought favorable winds. The sign can be cool and calculating; as its first decanate "
     "closes, you are invited to approach life with an open palm. Once trust is given, stay "
     "worthy of it. Feed what you want to flourish, and handle fragile alliances with great "
     "care."},
    {281,  // 11 Capricorn
     "A large flock of pheasants on a private estate.",
     "You are likely enjoying the fruits of care and good management, pictured here as a large "
     "flock of pheasants strutting across a well-kept estate. Comfort, beauty and a certain "
     "elegance belong to this middle degree of Capricorn. Yet the pheasants are protected "
     "partly so that they can be hunted; privilege carries its own vulnerabilities. "
     "Complacency and vanity about status are the quiet dangers. Appreciate refinement without "
     "losing your self-reliance, share your good fortune, and remember that the land which "
     "sustains you needs stewardship. Wealth becomes meaningful through the way you tend it. "},
    {282,  // 12 Capricorn
     "A student of nature giving a lecture.",
     "The student of nature who stands before an audience turns patient observation into "
     "teaching. You have gathered practical knowledge from experience, from watching how "
     "things actually grow, decay and renew, and now it is time to pass it on. Capricorn "
     "respects expertise earned rather than claimed. Two errors lie on either side: presenting "
     "yourself as an authority before you have finished learning, or never feeling qualified "
     "enough to speak. Stay a student while you teach. Base your words on what you have seen, "
     "and invite listeners to go and look for themselves."},
    {283,  // 13 Capricorn
     "A fire worshipper kneeling before a flame.",
     "This degree shows someone kneeling before a flame, devoted to a power that warms, "
     "transforms and can consume. Intense experiences, spiritual, creative or ambitious, may "
     "draw you, and in Capricorn that fire often becomes the hidden engine of great effort. "
     "What do you worship, and why? Fire worship can slide into fanaticism, or burn the very "
     "hand that tends it. Tend your inner fire with discipline: feed it, shelter it, keep it "
     "within a hearth. Passion channeled through structure drives lasting achievement; left "
     "unchecked, it burns the house down."},
    {284,  // 14 Capricorn
     "An ancient relief carved in granite.",
     "Carved into granite long ago, an ancient relief records what a civilization wanted "
     "remembered. Here the weight of history, personal or collective, presses on you, along "
     "with a desire to leave something that endures. Capricorn measures worth over long "
     "stretches of time. Granite tempts you to mistake permanence for truth and to refuse to "
     "alter what has been set in stone. Study the old records, learn from them, and choose "
     "carefully what you wish to inscribe. Your actions carve a slow relief, and consistent "
     "choices made year after year are what later generations will read. "},
    {285,  // 15 Capricorn
     "Many toys piled in a hospital children's ward.",
     "You will often find that your gifts matter most where people are suffering. The many "
     "toys in a hospital children's ward represent comfort carried into pain, and the "
     "generosity of those who sent them. Halfway through its course, Capricorn knows hardship "
     "well; its answer here is practical kindness. Perhaps you feel that a small gesture "
     "cannot change anything. It can. A toy does not cure an illness, yet it changes the "
     "experience of being ill. Look for ways to bring lightness into difficult places, and "
     "give what you can in a form that others can actually use."},
    {286,  // 16 Capricorn
     "Boys and girls exercising together in gym clothes.",
     "You need somewhere for your energy to go, and the picture of boys and girls exercising "
     "together in gym clothes shows discipline made youthful and fun. Restlessness that has no "
     "outlet turns into worry or irritability, while structured movement shared with others "
     "builds strength of every kind. Capricorn thrives on routine. Watch out both for "
     "neglecting the body and for turning training into harsh self-punishment. Choose a "
     "practice you can keep up, ideally with companions. Regular movement sharpens your mind, "
     "steadies your mood and gives your ambitions a sturdy physical foundation. "},
    {287,  // 17 Capricorn
     "A girl secretly bathing in the nude.",
     "Alone and unobserved, a girl slips into the water without her clothes, enjoying a "
     "freedom she would never claim in public. This Capricorn degree touches the gap between "
     "your public image and your private self. Perhaps you maintain a careful reputation while "
     "longing to be natural and unguarded. Secrecy can breed shame, and the reaction against "
     "it can turn into reckless exposure. Find safe places where you can be fully yourself, "
     "and gradually let some of that ease show in the rest of your life. Respectability need "
     "not cost you your authenticity; the two can live together."},
    {288,  // 18 Capricorn
     "The British flag flying over a government building.",
     "You probably have a talent for order on a large scale, and the British flag flying over "
     "a government building speaks of power, administration and standards that reach across "
     "great distances. Capricorn is at home among institutions and traditions. Its shadow is "
     "imperial arrogance, the assumption that your way is the right way for everyone. Use your "
     "authority to build structures that serve instead of dominate. Respect local customs, "
     "listen before imposing rules, and remember that lasting institutions depend on the "
     "consent of those they govern. "},
    {289,  // 19 Capricorn
     "A child of about five carrying a huge shopping bag.",
     "You may have taken on more than your size can carry, like a small child lugging an "
     "enormous shopping bag home. There is something endearing in the image: eagerness to help "
     "and to be grown up. Capricorn loves responsibility, sometimes too early and too much. Do "
     "not collapse under the load, and do not refuse help out of pride either. Assess what you "
     "are actually carrying, and whether it is yours to carry. Accept assistance, split the "
     "weight, and grow into larger tasks gradually; competence develops best when it is not "
     "crushed at the start."},
    {290,  // 20 Capricorn
     "A hidden choir singing during a service.",
     "The hidden choir, heard but unseen, suggests contributions whose power depends on "
     "anonymity. Your voice may blend with others in a collective effort where individual "
     "credit disappears. Capricorn often craves recognition, so this degree offers a different "
     "satisfaction: belonging to something harmonious. Resentment at staying invisible would "
     "sour it, and so would hiding to escape accountability. Seek projects where shared work "
     "creates beauty. Sing your part well, listen to the voices around you, and let the whole "
     "sound carry the meaning."},
    {291,  // 21 Capricorn
     "Runners passing the baton in a relay race.",
     "You are one runner in a longer race, carrying the baton for a stretch before passing it "
     "on. The relay speaks of continuity, cooperation and timing: the handoff matters as much "
     "as speed. As the last decanate of Capricorn begins, the sign thinks in generations and "
     "long projects, and this degree shows where you fit in a larger chain. Holding on too "
     "long, wanting to finish the whole course alone, is a real temptation, and so is fumbling "
     "the exchange out of haste. Run your leg fully, prepare the next person well, and let go "
     "cleanly. Success in this race is always shared, and your part in it counts. "},
    {292,  // 22 Capricorn
     "A general accepting defeat with grace.",
     "Grace in defeat is a rare form of strength, and the image of a general surrendering with "
     "dignity shows a Capricorn maturity few people reach. A situation may arise in which "
     "further struggle would only cause harm. Accepting the outcome is not weakness; it "
     "preserves your integrity and the people who depend on you. Bitterness, or refusing to "
     "admit what has already happened, would cost you far more. Acknowledge the loss, honor "
     "your opponents, and protect what can still be saved. Often a dignified retreat shapes "
     "your future more than any victory."},
    {293,  // 23 Capricorn
     "A soldier receiving two medals for bravery.",
     "The two medals for bravery honor courage shown not once but twice, recognition earned "
     "through repeated proof. Acknowledgment for your efforts may be arriving, or you may need "
     "at last to recognize your own courage. Late in its course, Capricorn values achievements "
     "that can be demonstrated, and here persistence is confirmed by others. Neither live for "
     "honors nor brush them off out of false modesty. Accept praise gracefully, and let it "
     "remind you of what you are capable of. True courage continues long after the ceremony, "
     "in ordinary days."},
    {294,  // 24 Capricorn
     "A woman entering a convent.",
     "You might feel the pull of deliberate withdrawal, like a woman passing through the "
     "convent gate for the sake of a deeper commitment. Simplifying, leaving distractions "
     "behind and devoting yourself to a discipline, a vow or an inner purpose can be the right "
     "step now. Capricorn knows the value of focus and renunciation. Escapism wears the same "
     "clothes, though: retreating because the world feels too hard and not because something "
     "deeper calls. Ask honestly which motive drives you. If the call is real, choose your "
     "vows carefully and keep them with quiet conviction. "},
    {295,  // 25 Capricorn
     "A dealer in oriental rugs displaying his wares.",
     "You have an eye for value, for patterns, for the worth of things made by skilled hands "
     "over a long time. The dealer in fine rugs displays wares from distant lands and knows "
     "the story and price of each one. Capricorn excels at trade, appraisal and the patient "
     "building of a reputation. Reducing everything to its price would make you poorer, since "
     "it forgets the beauty and labor woven into each piece. Learn the real value of what you "
     "handle, deal honestly, and share the stories behind your goods. Commerce becomes an art "
     "when it respects both maker and buyer."},
    {296,  // 26 Capricorn
     "A water sprite playing in the spray of a waterfall.",
     "Light and playful, a water sprite dances in the spray, bringing a spirit of mischief "
     "into serious Capricorn. Perhaps you need to loosen up and let imagination and humor flow "
     "through your disciplined life. The sprite reminds you that even the most solid rock is "
     "shaped by moving water. Play is no waste of time, though it cannot stand in for "
     "responsibility either. Make room for delight in your daily routine. A little whimsy "
     "refreshes your ambition and keeps your work from hardening into dry obligation."},
    {297,  // 27 Capricorn
     "Pilgrims climbing a steep mountain path.",
     "The mountain pilgrimage is Capricorn's essential journey: a long, steady climb toward a "
     "summit that holds spiritual as well as worldly meaning. You may be engaged in a lengthy "
     "effort, in career, study or personal growth, where progress comes step by step and the "
     "peak is often hidden by cloud. Steep stretches can make you lose heart, and a long trail "
     "can make you forget why you set out. Pace yourself, travel with companions you trust, "
     "and pause to admire the view from each ledge that you reach. Carry only what you need, "
     "since each extra burden slows the ascent. The climb shapes you as much as the summit "
     "rewards you, and the person who arrives at the top will not be quite the same one who "
     "began the walk."},
    {298,  // 28 Capricorn
     "A large aviary full of colorful birds.",
     "You may find yourself responsible for a varied community, like the keeper of a large "
     "aviary filled with birds of many colors and songs. This degree speaks of diversity held "
     "within a protective structure. Capricorn builds the framework; here the framework exists "
     "so that many forms of life can thrive. Over-control spoils an aviary; caging what should "
     "fly free, or overlooking the needs of single creatures, turns a refuge into a prison. "
     "Create spaces where different people can flourish. Keep the enclosure safe and spacious, "
     "and listen to the mixture of voices it holds."},
    {299,  // 29 Capricorn
     "A woman reading tea leaves in a cup.",
     "Patterns left at the bottom of a teacup become messages to someone who knows how to read "
     "them, and this late Capricorn degree honors intuition inside practical life. Many people "
     "born here have a knack for reading situations, spotting trends and sensing outcomes from "
     "small clues. Relying on signs in place of responsibility is a trap, yet scorning "
     "intuition as nonsense is equally unwise. Treat your hunches as data worth checking. "
     "Combine them with evidence and experience, and you will make wiser decisions than either "
     "logic or instinct could provide alone. "},
    {300,  // 30 Capricorn
     "A secret meeting of business leaders behind closed doors.",
     "The secret business conference closes Capricorn with a meeting behind closed doors where "
     "important decisions are made. You might belong to an inner circle, or wish to, where "
     "power operates quietly and strategically. The last degree of the sign concerns mastery "
     "of organization and the responsibility that comes with influence. Secrecy that serves "
     "narrow interests rather than the common good is what to guard against. Use your "
     "strategic gifts ethically, keep confidences when appropriate, and consider who will be "
     "affected by what you decide. Real authority can withstand daylight."},

    // Aquarius
    {301,  // 1 Aquarius
     "An old mission church of sun-dried adobe brick stands in the desert.",
     "The first degree of Aquarius opens not with something new but with something that has "
     "lasted: an old mission of sun-baked mud, still standing because people kept patching its "
     "walls after every rainy season. Your ideals about community and progress need ground "
     "like this, plain materials and long faithfulness. Be careful not to treat tradition as "
     "the enemy of the future you hope to build. Find the one old structure in your life that "
     "is still worth maintaining, and give it fresh work."},
    {302,  // 2 Aquarius
     "A thunderstorm breaks without warning over a quiet landscape.",
     "You are most alive when the air changes suddenly. A storm nobody forecast clears heat "
     "that had been building for days, and your mind works the same way, with insights that "
     "arrive all at once and rattle the windows. Others may find this unsettling, and you may "
     "enjoy the drama a little more than is kind. Let the thunder come, then tend to whatever "
     "it knocked over: explain your sudden conclusions patiently so they can actually help "
     "someone."},
    {303,  // 3 Aquarius
     "A sailor who has deserted from the navy.",
     "Leaving a post is sometimes the most honest thing a person can do. The sailor who walks "
     "off the ship has decided that his conscience outranks the chain of command, and early "
     "Aquarius often meets this choice between loyalty to a system and loyalty to your own "
     "judgment. Desertion has a price, and it is better paid openly than by slipping away at "
     "night. Ask whether you are fleeing discipline itself or refusing an order you truly "
     "cannot follow; the answer tells you whether to go or stay. "},
    {304,  // 4 Aquarius
     "A Hindu healer lays his hands on a patient.",
     "You carry a quiet capacity to heal through attention rather than force. The healer works "
     "with breath, hands and stillness, trusting that the body already knows its way back to "
     "balance. In Aquarius this gift is impersonal in the best sense: you can help people "
     "without needing them to become your disciples or to thank you. Its shadow is aloofness, "
     "treating someone's suffering as an interesting puzzle. Stay warm while you stay clear, "
     "and let your calm do part of the work."},
    {305,  // 5 Aquarius
     "A council of ancestors gathers to guide the living.",
     "Behind every independent thinker sits a long row of people who thought first. Picture "
     "them gathered around a table, offering counsel to the one still living. Your originality "
     "grows richer when you admit what you have inherited: family habits, old teachers, the "
     "unnamed neighbors who shaped your sense of right and wrong. There are two ways to get "
     "this wrong, ignoring them or obeying them blindly. Consult your ancestors as advisers, "
     "not as rulers, and then make the decision yourself. "},
    {306,  // 6 Aquarius
     "An actor performing in a medieval mystery play.",
     ""},
    {307,  // 7 Aquarius
     "A child steps out of a broken eggshell.",
     "The shell cracks and a child, not a chick, climbs out: something far more human than "
     "anyone expected from such a small container. You may have outgrown a frame that once "
     "protected you, whether a role, a belief or a narrow circle of friends. Emerging always "
     "feels fragile at first, and that fragility is not failure. Be patient with the newness "
     "of your own ideas; let them stand in the open air a little before you ask them to walk a "
     "long way."},
    {308,  // 8 Aquarius
     "Wax figures dressed in elegant gowns stand in a display.",
     "You can tell the difference between a living ideal and a beautiful imitation of one. Wax "
     "figures in fine gowns are flawless and motionless, the way a cause looks on a poster. "
     "Aquarius loves models of how people ought to be, and here the sign is warned against "
     "preferring the model to the untidy person standing in front of you. Admire form and "
     "craftsmanship, then go looking for the warmth that wax can never hold. Wherever you have "
     "been polishing an image, let a real face show through. "},
    {309,  // 9 Aquarius
     "A flag transforms into an eagle, which crows.",
     "A banner comes alive as an eagle, which then lets out a barnyard rooster's crow at dawn. "
     "Aquarius is the sign of shared emblems, and here a group's flag stops being cloth and "
     "becomes a creature with a voice of its own. The odd part is the voice: the lofty bird "
     "speaks in the plainest, most ordinary call there is. Your ideals work the same way. They "
     "carry furthest when they sound like morning on a farm, not like a speech, so say what "
     "you stand for in words a neighbor would use over the fence."},
    {310,  // 10 Aquarius
     "A burst of popularity that soon fades away.",
     "Applause fades; that is its nature. A wave of popularity rises around you and then "
     "passes on, and what matters is what remains of you when the crowd has turned toward "
     "someone else. Chasing the next wave is tempting, and so is growing bitter about the last "
     "one, but neither will help. Use the moment of visibility to build something that does "
     "not depend on it, a skill, a friendship, a body of work, so that the quiet afterward "
     "feels like freedom rather than loss. "},
    {311,  // 11 Aquarius
     "A man sits alone, face to face with his own inspiration.",
     "You do your best thinking alone with whatever is calling you. Picture a man sitting "
     "across a small table from his own inspiration as if it were an old friend, talking "
     "things over with no audience at all. Aquarius is often busy with groups and causes; at "
     "this degree the sign turns inward and discovers that the future first arrives in private "
     "conversation. Guard the time for that meeting. Afterward, come back and share what you "
     "heard instead of keeping the visitor to yourself."},
    {312,  // 12 Aquarius
     "People standing on a staircase whose steps rise upward by degrees.",
     "The staircase has someone on every step, a few near the bottom, some halfway, others far "
     "up, all of them climbing. Your strong sense of equality may chafe at the picture, yet it "
     "simply describes how growth works: at any moment, people stand at different levels of "
     "skill and understanding. Respect those above you without worship and those below without "
     "condescension. Then take the next step that is actually yours, not the one somebody else "
     "happens to be standing on."},
    {313,  // 13 Aquarius
     "A barometer on the wall registers the shifting weather.",
     "You are an instrument for reading pressure. Like a barometer hanging in a hallway, you "
     "sense the change in a room, a family or a society before the storm shows itself, and you "
     "can register it without panic. The gift turns into a burden when you absorb every "
     "fluctuation as if it were your own mood. Note what you notice, say it plainly when it "
     "matters, and otherwise let the weather be the weather. Your steadiness is what makes "
     "your readings trustworthy. "},
    {314,  // 14 Aquarius
     "A train enters a tunnel through a mountain.",
     "A train plunges into the mountain instead of crawling over it. Here is the engineering "
     "mind at work: the direct route, cut through obstacles by method and steady power. Middle "
     "Aquarius believes problems can be solved, and very often they can. Every tunnel has a "
     "stretch, though, where the light behind you is gone and the light ahead has not yet "
     "appeared. Keep your speed even through that dark part; the plan still holds even when "
     "you cannot see it working."},
    {315,  // 15 Aquarius
     "Two lovebirds perched side by side on a fence.",
     "Two small birds sit close together on a fence, content, going nowhere in particular. In "
     "a sign that can live in the head, the image brings the heart back home: companionship is "
     "its own proof and needs no grand theory. You may feel awkward with simple affection, or "
     "suspect it of being too ordinary to matter. Let it be ordinary. Spend an unhurried hour "
     "with someone you love, and notice how much steadier the rest of your thinking becomes. "},
    {316,  // 16 Aquarius
     "A powerful businessman at work behind his desk.",
     "You know how to run things. A large enterprise depends on someone at a desk who can hold "
     "the details and the overview at once, and this degree gives you that capacity for "
     "organized, practical power. Aquarius applies it best to systems that serve many people. "
     "Watch for the moment when the enterprise becomes an end in itself and people start "
     "turning into numbers. Manage well, and keep one question written where you can see it, "
     "namely who all of this is really for."},
    {317,  // 17 Aquarius
     "A watchdog stands guard at the gate.",
     "The dog at the gate does not sleep on duty. Loyal and alert, it protects a household "
     "from dangers it may never even see, and you may carry the same instinct to guard your "
     "people, your principles or some fragile new idea. Vigilance is a virtue until it hardens "
     "into suspicion of every stranger on the road. Know exactly what you are protecting and "
     "why, so that you bark when it matters and wag your tail the rest of the time. "},
    {318,  // 18 Aquarius
     "A man whose mask has been removed.",
     "You cannot keep the mask on forever, and here it slips or is pulled away. The moment of "
     "exposure is uncomfortable, yet it is also a relief, because the tiring effort of "
     "maintaining a persona finally stops. Aquarius values truth even above comfort, and this "
     "image holds you to that, both when others are revealed and when you are. Meet exposure "
     "with honesty rather than defense. The face underneath is almost always more likeable "
     "than the one you were hiding behind."},
    {319,  // 19 Aquarius
     "A forest fire is brought under control and put out.",
     "Something that was raging has finally been contained. The forest fire is out, the smoke "
     "is thinning, and now the work is to assess the damage and let new growth begin. You have "
     "a talent for crisis, for organizing people to contain what threatens them and staying "
     "cool while others panic. The harder test comes afterward: do not start a fresh blaze "
     "just to feel useful again. Rest, count what survived, and plant something. "},
    {320,  // 20 Aquarius
     "A large white dove carrying a message.",
     "The white dove brings word of peace from far away, carrying it across great distance "
     "without any fuss. Good news, a healing word or a clarifying idea may pass through you to "
     "people who need it. Late in Aquarius, ideals become communicable; they want to travel. "
     "Keep the message simple and trust it. Resist the urge to dress it up or to wonder "
     "whether you are worthy to carry it at all; set those doubts down and fly."},
    {321,  // 21 Aquarius
     "A woman who has been disappointed and disillusioned.",
     "Disappointment hurts most when it follows a high hope, and this is where the image meets "
     "you: a woman whose expectations of people or of a cause have collapsed. The experience "
     "is painful, but it also strips off illusions that were blocking a truer view. Let "
     "yourself grieve without concluding that all hope was foolish. Sort out which part of the "
     "ideal was real and which part you projected onto it, then rebuild on the real part."},
    {322,  // 22 Aquarius
     "A rug spread on the floor where children can play.",
     "You know how to make a safe place to play. Someone lays a rug on the floor so the "
     "children have a soft, defined area where they can tumble and invent games, and the "
     "gesture is modest but generous. Aquarius usually wants to reform the world; here it "
     "reforms a living room. Notice where your large ideals could become a small, practical "
     "provision for others. Freedom needs a floor to stand on, and you can be the one who puts "
     "it down. "},
    {323,  // 23 Aquarius
     "A huge bear sitting up and waving all four paws.",
     "The big bear sits up and waves all four paws, a powerful animal performing for a "
     "delighted crowd. There is charm in it, and there is also something odd about great "
     "strength trained into a trick. Perhaps you are rewarded for entertaining people with "
     "abilities meant for weightier use. Enjoy your playful side, but ask whether the "
     "performance is freely chosen. Strength kept only for show grows soft, so use it now and "
     "then for real work."},
    {324,  // 24 Aquarius
     "A man who has turned his back on his passions teaches from what he has lived.",
     "You speak with authority when you speak from what you have lived through and left "
     "behind. This man has turned away from passions that once drove him, not out of "
     "prudishness but because he has learned their cost, and now he teaches from that "
     "knowledge. Converts make tiresome preachers, and it is tempting to look down on people "
     "still caught in the thick of it. Remember how it felt from the inside. Share what you "
     "learned as one who was there, and your words will land. "},
    {325,  // 25 Aquarius
     "A butterfly whose right wing is more perfectly formed than the left.",
     "This is a butterfly with one wing more finely made than the other, and it flies all the "
     "same. The picture honors uneven development: one gift or side of your nature has simply "
     "grown ahead of the rest. Near the close of Aquarius, that imbalance marks a particular "
     "calling rather than a flaw to be hidden. Lean on the stronger wing, and give patient "
     "care to the weaker one, so that your flight becomes graceful instead of lopsided."},
    {326,  // 26 Aquarius
     "A hydrometer measuring the density of a liquid.",
     "The hydrometer floats in a liquid and shows its density, a quiet, exact reading of "
     "something otherwise invisible. You have a similar instrument inside you, able to gauge "
     "the weight of a situation, the sincerity of a promise, the real strength of a feeling. "
     "Late Aquarius turns its cool intelligence into precision. Trust your measurements and "
     "state them carefully. Try to measure without judging, so that others feel seen rather "
     "than inspected. "},
    {327,  // 27 Aquarius
     "An ancient clay bowl filled with fresh violets.",
     "You hold old and new together gracefully. An ancient clay bowl, worn smooth by centuries "
     "of hands, is filled with fresh violets, and the pairing works because neither pretends "
     "to be the other. As Aquarius winds down, the restless hunger for novelty softens into "
     "appreciation. Bring your present life into vessels that have lasted: old rituals, family "
     "recipes, long friendships. Humility and freshness can share the same table."},
    {328,  // 28 Aquarius
     "A tree that has been felled and sawn into lumber.",
     "A tree is cut down and sawn into boards, a living thing turned into useful timber. The "
     "image is not tragic; it describes a season when your long growth becomes material for "
     "something built. You may mourn the loss of spontaneity as loose plans harden into "
     "structures. Accept it where the purpose is good. Decide what you are willing to give up "
     "to see your ideals take practical form, and then make the cut cleanly. "},
    {329,  // 29 Aquarius
     "A butterfly working its way out of the chrysalis.",
     "You are coming out of something. The butterfly struggling free of its chrysalis must do "
     "the work alone, since help from outside would leave its wings too weak to fly. The last "
     "degrees of Aquarius know that real transformation cannot be handed to you by any group, "
     "movement or teacher. Accept the effort and the awkwardness. The wings you are unfolding "
     "are still damp, so rest a moment in the sun before you test them."},
    {330,  // 30 Aquarius
     "The field of Ardath in full bloom.",
     "The field of Ardath belongs to an old story in which a seeker eats only its flowers and "
     "receives visions; the final degree of Aquarius carries that same mystical abundance. At "
     "the edge of the sign your mind is wide open, ready to step from reason into wonder. What "
     "matters is staying grounded enough to bring the vision back with you. Walk in the field, "
     "gather what you can carry, and share it afterward in plain words."},

    // Pisces
    {331,  // 1 Pisces
     "A busy public market.",
     "The public market is noisy, crowded and full of exchange: fish and fruit, gossip and "
     "bargaining, strangers brushing shoulders in the aisles. Pisces begins here, in the "
     "common life of people rather than on some mountaintop. Your compassion grows from "
     "contact, not from theory. You can lose yourself in the crowd's demands, so go among "
     "people, trade fairly, listen to their stories, and come home with both your basket and "
     "your boundaries intact. "},
    {332,  // 2 Pisces
     "A squirrel hiding from hunters.",
     "You know when to hide. A squirrel darts behind the trunk as the hunters pass, and there "
     "is wisdom, not cowardice, in its timing. Early Pisces is keenly sensitive to threat and "
     "can feel exposed in a harsh world. Protect yourself without turning the hiding place "
     "into a permanent home. Store what you need, keep out of range of people who mean harm, "
     "and come out again when the woods are quiet."},
    {333,  // 3 Pisces
     "A forest that has turned to stone.",
     "A forest turned to stone keeps the shape of living trees for millions of years. Your "
     "memories can work like that, the past hardening into something beautiful and "
     "unchangeable. There is dignity in what endures, and danger in letting grief or nostalgia "
     "petrify you as well. Visit the old places with respect, touch the bark that is now rock. "
     "Then go back to forests that are still growing, where roots can still move. "},
    {334,  // 4 Pisces
     "Heavy traffic crowding a narrow isthmus.",
     "This is what happens when too much traffic meets too narrow a strip of land: everyone "
     "needs to pass, and the road can carry only so much. Your sensitivity can become a "
     "bottleneck in the same way, with every feeling and request funneling through you at "
     "once. Wishing will not widen the isthmus. Set an order of passage, let some things wait "
     "their turn, and accept that a crossing done slowly is still a crossing."},
    {335,  // 5 Pisces
     "A bazaar held to raise money for a church.",
     ""},
    {336,  // 6 Pisces
     "Officers in full uniform on dress parade.",
     "The officers march in polished uniforms, not to fight but to display order and pride. A "
     "season of ceremony may be arriving, with chances to show your competence and your "
     "belonging to a group with clear rules. Pisces tends to dissolve structure, so this kind "
     "of discipline can be steadying. Enjoy looking your best and standing in line. Just "
     "remember that the parade is the visible surface of a real duty, and keep that duty in "
     "view. "},
    {337,  // 7 Pisces
     "A cross lying among rocks.",
     "A cross lies on bare rocks, set down rather than carried. Nothing softens the scene: "
     "hard stone, open sky, faith stripped of ornament. The image speaks of burdens laid aside "
     "and of belief tested against rough reality. Perhaps you are tired of carrying what you "
     "took on out of duty or guilt, so ask honestly whether the weight was ever yours. Some "
     "crosses belong on the rocks; others you will pick up again, lighter for having rested "
     "them there."},
    {338,  // 8 Pisces
     "A girl blowing a bugle.",
     "You are ready to sound the call. A girl lifts a bugle and blows, and the clear note "
     "wakes the whole camp. In Pisces, where so much is felt silently, this image gives your "
     "feeling a voice and an edge. Do not wait to be asked. Name what needs attention, rally "
     "the people who care, and sound the note clearly, even if it startles a few sleepers. "},
    {339,  // 9 Pisces
     "A jockey urging his horse toward the finish.",
     "You are the jockey here, small, light and skilled, guiding a far stronger animal toward "
     "the line. Your emotional force is the horse: powerful, eager, easily spooked by noise. "
     "Skill, not size, decides the race. Learn to read your moods the way a rider reads the "
     "body beneath him, giving rein here, holding back there. A competitive streak may "
     "surprise you at this point in Pisces; use it, and race cleanly."},
    {340,  // 10 Pisces
     "An aviator flying among the clouds.",
     "You can rise above the ordinary view and see the whole landscape at once. An aviator "
     "among the clouds has freedom and perspective, along with the risk of losing the horizon "
     "when the mist closes in. Pisces loves that hazy altitude. Trust your instruments, which "
     "are facts, trusted friends and steady habits. Then enjoy the flight, and choose your own "
     "moment to descend instead of waiting for the fuel gauge to choose it."},
    {341,  // 11 Pisces
     "Men searching for illumination.",
     "People have always gone looking for light, climbing mountains, entering monasteries, "
     "sitting for years in silence. Here you join the seekers, and the real question is what "
     "you are looking for. Spiritual hunger can turn into collecting teachings as if "
     "enlightenment were a stack of books on the nightstand. Keep the search honest and "
     "practical. A small lamp you actually carry is worth more than a great sun you only read "
     "about. "},
    {342,  // 12 Pisces
     "Candidates being examined before their initiation.",
     "You are being tested, though not necessarily by anyone holding a clipboard. Candidates "
     "for initiation must show what they have become, not merely what they have studied, and "
     "the coming weeks may ask the same of you. Nerves are natural; evasion is not. Prepare, "
     "then stand up and answer honestly. Passing matters less than being seen truly, and even "
     "a failed examination tells you exactly where to grow next."},
    {343,  // 13 Pisces
     "An old sword displayed in a museum.",
     "The sword hangs behind glass, retired from battle, now an object of study and "
     "remembrance. Some old struggles of yours may have reached that stage: you can look at "
     "them calmly and learn from the craft that went into them. Resist taking them down to "
     "fight again. Honor what the fight taught you, and let the blade be history while you "
     "meet today's conflicts with gentler tools. "},
    {344,  // 14 Pisces
     "A lady wrapped in a fox fur.",
     ""},
    {345,  // 15 Pisces
     "An officer preparing to drill his men.",
     "Before the drill comes the planning: the officer chooses the exercises, checks the "
     "equipment and thinks about each soldier's weak points. You have a gift for training "
     "others, and for training yourself. Pisces needs some structure to keep its compassion "
     "from scattering in every direction, and this degree provides it. Design a routine you "
     "can actually keep. Be firm without being harsh, and the people in your care will grow "
     "stronger under it."},
    {346,  // 16 Pisces
     "The steady flow of inspiration.",
     "You have access to a current you did not create. Inspiration moves through this degree "
     "like water through an open channel, and your task is mostly to stay open and keep the "
     "channel clear. Blockages come from fear, from fatigue, or from trying to control the "
     "outcome too tightly. Show up at regular hours to receive it: write, paint, pray, listen. "
     "The flow favors people who make room for it. "},
    {347,  // 17 Pisces
     "An Easter parade of people in their new clothes.",
     "The Easter promenade is a walk of renewal, people strolling in fresh spring clothes "
     "after a long winter, showing off a little and greeting each other in the sun. You are "
     "ready to appear in public again after a period of withdrawal, so let yourself enjoy it. "
     "The shallow version is vanity, dressing up while nothing has changed underneath. Make "
     "sure the outer renewal matches some genuine inner rising."},
    {348,  // 18 Pisces
     "A gigantic tent raised on open ground.",
     "A huge tent goes up, and suddenly there is room for hundreds under one canvas: a "
     "revival, a circus, a county fair. Your capacity to gather and shelter people may be "
     "larger than you assume, since Pisces can welcome almost anyone. Yet a tent that large "
     "needs its poles steady and its ropes tight, or it sags in the first wind. Open the flaps "
     "wide, and walk the edges to check every stake. "},
    {349,  // 19 Pisces
     "A master giving instruction to his pupil.",
     "You learn best one to one, and you may teach best that way too. A master and a pupil sit "
     "together, and knowledge passes through patience and example rather than lectures. In "
     "middle Pisces, wisdom becomes personal and relational. Find the teacher who can see you "
     "clearly, or be that teacher for someone else. Both sides need humility: the master is "
     "still learning, and the pupil already knows more than they think."},
    {350,  // 20 Pisces
     "A table laid for the evening meal.",
     "The table is set, the day's work is nearly done, and soon the household will gather to "
     "eat. It is a picture of simple provision and of the security of knowing there will be "
     "enough. Worry about supply probably runs ahead of the facts. Practice gratitude for what "
     "is already on the plates in front of you. Then set one more place for someone who needs "
     "a meal or a welcome."},
    {351,  // 21 Pisces
     "A little white lamb, a child, and a Chinese servant.",
     "This degree brings three figures together: a white lamb, a child and a servant from a "
     "distant land caring for both. Innocence is protected here by someone humble and "
     "experienced. You may be the guardian of something tender in yourself or in others, or "
     "you may need to let someone guard you for a while. Service crosses borders of class and "
     "culture. Look after the vulnerable with patience, and accept care gracefully when it is "
     "offered. "},
    {352,  // 22 Pisces
     "A man coming down from Sinai bearing the new law.",
     "You may receive a clear sense of how to live, as if it were handed down from a mountain. "
     "The figure descends with a new law, and the hard part is not receiving it but bringing "
     "it to people busy with their own idols. Pisces usually dissolves rules; at this degree "
     "it writes them. Carry your principles with conviction but without contempt for those who "
     "are not ready. Begin by living them yourself."},
    {353,  // 23 Pisces
     "Spiritualist phenomena appear during a seance.",
     "Strange things happen: knocks in the night, voices at the edge of hearing, coincidences "
     "that feel like messages. A door to the invisible side of life opens here, and it swings "
     "both ways. Curiosity is healthy; credulity is not. Keep a notebook and a sense of humor. "
     "Whatever you cannot explain, hold lightly, and ask whether it makes you kinder and "
     "saner. If it does not, close the door until you feel steadier. "},
    {354,  // 24 Pisces
     "An inhabited island in the open sea.",
     "You may want an island of your own, a small world complete in itself, separate from the "
     "mainland yet full of life. Perhaps you are drawn to create a community, a retreat or a "
     "household shaped entirely by your values. Self-sufficiency is the gift of this image; "
     "isolation and suspicion of outsiders are its shadow. Build your island well, and keep a "
     "harbor open so boats can come and go."},
    {355,  // 25 Pisces
     "The priesthood is purged of its corruption.",
     "The priesthood is purged, and those who misused spiritual authority are removed. In late "
     "Pisces corruption becomes very visible, whether in institutions or in your own "
     "convictions. Cleaning house is necessary, but it can turn into a witch hunt if anger "
     "drives it. Be rigorous and fair. Keep the faith that is real, drop the rituals that "
     "serve only power, and start with your own altar. "},
    {356,  // 26 Pisces
     "A new moon that divides its influences.",
     "You stand at a fork that a new moon lights only dimly. Influences divide here: one path "
     "leads forward into new beginnings, another back into familiar patterns that feel safe "
     "because they are known. Late Pisces gathers up everything before the wheel turns over "
     "into Aries. Choose deliberately, even without full light. The decision you make now "
     "seeds the whole next cycle."},
    {357,  // 27 Pisces
     "A harvest moon rising over the fields.",
     "The harvest moon rises large and golden over the fields, giving farmers extra light to "
     "finish their work. What you planted has come to harvest, and gratitude belongs to the "
     "reaping. It is tempting to skip the celebration and rush toward the next planting. "
     "Linger instead. Bring in what is ripe, share it generously, and use the moon's extra "
     "light to see how much you actually achieved. "},
    {358,  // 28 Pisces
     "A fertile garden under a full moon.",
     ""},
    {359,  // 29 Pisces
     "A prism splitting light into colors.",
     "A prism takes plain white light and spreads it into a band of color. You can do the same "
     "with a complicated truth, separating it into parts so others can see what it contains. "
     "So near the end of the zodiac, this is a skill of clarity within mystery. Be careful not "
     "to lose the unity while analyzing the pieces. Show the colors, then remind everyone that "
     "they are one light."},
    {360,  // 30 Pisces
     "A majestic rock formation resembling a face is idealized by a boy who takes it as his "
     "ideal of greatness, as he grows up, he begins to look like it.",
     "This final degree tells of a boy who gazes at a stone face on the mountain and, by "
     "admiring it all his life, slowly comes to resemble it. What you contemplate, you become. "
     "The zodiac closes with a choice of ideals, so choose well, because your face will grow "
     "to match them. Be patient: the change is slow and happens through daily conduct, not "
     "through wishing. Let the great things you admire shape you quietly. "},
}};

}  // namespace halvarin
// clang-format on
