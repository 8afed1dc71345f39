// The readings: five paragraphs per rising sign, spoken to the reader.
// Each sentence starts a new literal and runs on over more when it is long;
// adjacent literals join, so every one but the last of a paragraph ends with a
// space. No abbreviations with a full stop, so that a full stop always ends a
// sentence. US spelling throughout. Each paragraph is marked for translation
// (context "Reading"): the record keeps the English, and ShownValue looks it
// up where it is shown.
#include "signs/SignTexts.h"

#include "i18n/Translate.h"

namespace signs::detail {

// The twelve entries run in zodiac order, Aries first, matching the header's note on SignTable,
// and each entry holds the five paragraphs in the order Looks, Nature, CareerAndFinance,
// LoveAndDomesticLife, Health, as labelled in the Aries entry. The outer braces initialise the
// std::array and the inner ones its built-in array. More than kSignCount entries fails to compile,
// while fewer would leave the trailing ones value-initialised. Because the table is constexpr, it
// is constant-initialised and so has no static-initialisation order to respect. Every paragraph
// carries the context "Reading", the one ShownValue uses to look up its translation.
constexpr std::array<SignTexts, zodiac::kSignCount> kSignTexts = {{
    // ---- Aries, Mesha: Mars, the head ---------------------------------------
    {
        // Looks
        TAROVEL_TR("Reading",
                   "You stand shorter than most, lean and wiry, and walk quickly with your head thrust "
                   "slightly forward. "
                   "Your coloring is ruddy or coppery, your eyes bright and searching, and a small scar on "
                   "the brow or scalp is common."),
        // Nature
        TAROVEL_TR("Reading",
                   "You meet life head first, the way the Ram meets a rival. "
                   "Mars, lord of your ascendant, lends you courage, drive and a hunger to start things. "
                   "While others weigh the risks, you are already moving. "
                   "That speed is your gift and your trap, since the facts sometimes arrive after you have "
                   "acted. "
                   "Plain speech comes naturally, and you expect plain dealing back. "
                   "Injustice stirs you at once, and you defend the weaker side whatever it costs. "
                   "Yours is a movable fire sign, so you start far more than you finish, and interest drains "
                   "once the challenge is gone. "
                   "Anger flares fast and dies just as fast, leaving no grudge behind. "
                   "Long lines, committees and slow talkers test your nerves. "
                   "Leading from the front suits you far better than following a plan made by others. "
                   "Patience arrives late, usually taught by a few hard knocks. "
                   "Company finds you warm, lively and refreshingly direct."),
        // CareerAndFinance
        TAROVEL_TR("Reading",
                   "You do best in work that rewards nerve and quick decisions: the army, police, surgery, "
                   "engineering, metalwork, firefighting, sport or a business of your own. "
                   "Money arrives quickly and leaves as quickly, so put savings aside before you can spend "
                   "them."),
        // LoveAndDomesticLife
        TAROVEL_TR("Reading",
                   "You fall in love at first sight and court with fire and candor. "
                   "A partner who stands up to you earns more respect than one who gives way. "
                   "Quarrels flare and pass, clearing the air. "
                   "Marriage stays happy while it keeps some adventure in it. "
                   "Protective as a parent, you raise bold, independent children."),
        // Health
        TAROVEL_TR("Reading",
                   "Your head bears the strain: headaches, migraine, sinus trouble, fevers and knocks to the "
                   "scalp. "
                   "Cooling food and proper sleep calm a body that runs hot."),
    },
    // ---- Taurus, Vrishabha: Venus, the face and throat ----------------------
    {
        TAROVEL_TR("Reading",
                   "Your frame is short and solid, with a thick neck, strong shoulders and a full, pleasant "
                   "face. "
                   "Large, gentle eyes and clear skin draw attention, and your voice is often your most "
                   "attractive feature."),
        TAROVEL_TR("Reading",
                   "You move through life at your own pace, as steady as the Bull and just as hard to hurry. "
                   "Venus, your ruling planet, fills you with a love of comfort, beauty, good food and music. "
                   "Fixed earth by nature, you decide slowly, and once decided you stay put. "
                   "Loyalty runs deep, and a promise given is a promise kept. "
                   "Practical sense tells you the true worth of things and of people. "
                   "Sudden change unsettles you, while a trusted routine lets you flourish. "
                   "Pushed too hard, you dig in your heels. "
                   "Anger rises slowly in you but lands heavily when it comes. "
                   "With those you love, you are tender, affectionate and generous. "
                   "An eye for color and comfort turns any room into a pleasant home. "
                   "Possessions, habits and old attachments are hard for you to let go. "
                   "Friends value you as a calm listener who never gossips. "
                   "Quiet evenings with a few people please you more than crowded parties."),
        TAROVEL_TR("Reading",
                   "You prosper in work that builds lasting value: banking, finance, farming, real estate, "
                   "jewelry, fashion, cooking, music and the beauty trade. "
                   "Saving suits your temperament, and you like to see your money turned into land, a solid "
                   "house and things of quality."),
        TAROVEL_TR("Reading",
                   "You love slowly, sensually and for keeps. "
                   "Security, warmth and fidelity matter more to you in a partner than excitement. "
                   "Jealousy can surface if your place in someone's heart seems threatened. "
                   "Your marriage is usually stable and comfortable, and your children grow up in a secure, "
                   "well-fed home."),
        TAROVEL_TR("Reading",
                   "You should mind the face and throat: tonsillitis, hoarseness, thyroid imbalance, a stiff "
                   "neck and trouble with the teeth and gums. "
                   "Sweets add weight fast."),
    },
    // ---- Gemini, Mithuna: Mercury, the shoulders, arms and lungs ------------
    {
        TAROVEL_TR("Reading",
                   "You carry a slim, upright figure of middle height, with long arms and restless, "
                   "expressive hands. "
                   "A mobile face, a sharp nose, a clear, light complexion and bright, darting eyes give you "
                   "a quick, birdlike alertness."),
        TAROVEL_TR("Reading",
                   "You live through your mind, curious about everyone and everything. "
                   "With Mercury ruling your rising sign, your thoughts and your tongue both run quick. "
                   "Languages, puzzles, letters and news all fascinate you. "
                   "The Twins of your sign show in the ease with which you argue both sides of a question, "
                   "which makes choosing hard. "
                   "An airy, dual sign, you need variety as others need food, and routine bores you within "
                   "days. "
                   "At a party you drift from group to group, collecting news and leaving laughter behind. "
                   "Your friends come from every walk of life. "
                   "Half-finished projects pile up because a new idea always beckons. "
                   "Under strain you grow nervous, restless and changeable. "
                   "Humor is your defense, used to ease tension and to keep others at a slight distance. "
                   "Learning comes fast, and you pass it on gladly. "
                   "Whatever the calendar says, part of you stays a student."),
        TAROVEL_TR("Reading",
                   "You shine in work that carries words and news: journalism, writing, teaching, "
                   "translation, sales, advertising, broadcasting, trade and travel. "
                   "Income often flows from two sources at once, and a simple budget keeps your lively "
                   "spending in check."),
        TAROVEL_TR("Reading",
                   "Your heart follows your head: a quick mind attracts you first, and a long talk is your "
                   "idea of romance. "
                   "Freedom and variety matter, so your partner must also be your best friend. "
                   "Boredom cools you faster than any quarrel. "
                   "Children find you a playful parent, and brothers and sisters stay lifelong companions."),
        TAROVEL_TR("Reading",
                   "Your lungs, shoulders and arms need watching: coughs, bronchitis, asthma, a frozen "
                   "shoulder and nerve pain down the arms. "
                   "Fresh air and sound sleep steady you."),
    },
    // ---- Cancer, Kataka: the Moon, the chest --------------------------------
    {
        TAROVEL_TR("Reading",
                   "Your face is round and your complexion pale and moonlike, and your frame is of moderate "
                   "height with a full chest. "
                   "Soft, watchful eyes show every feeling, and your weight tends to rise and fall with your "
                   "moods."),
        TAROVEL_TR("Reading",
                   "You feel your way through life, guided by the changeable Moon, ruler of your lagna. "
                   "Home and family are the center of your world. "
                   "As a watery sign, you absorb other people's moods before they say a word. "
                   "Memory runs strong, and old photographs, family recipes and childhood places carry great "
                   "weight. "
                   "With strangers you keep the Crab's hard shell, saving your softness for those you trust. "
                   "When someone you love is threatened, you defend them with astonishing tenacity. "
                   "Your moods wax and wane like the Moon herself. "
                   "Hurt feelings send you into a sulk or a silent retreat. "
                   "Intuition rarely misleads you about people. "
                   "A shrewd, thrifty streak surprises those who see only your gentleness. "
                   "Rather than face a quarrel head on, you sidestep it and wait. "
                   "Food, comfort and sympathy flow freely from your kitchen. "
                   "A small circle of old friends suits you better than a crowd."),
        TAROVEL_TR("Reading",
                   "You thrive in work that nurtures or provides: nursing, midwifery, catering, hotels, "
                   "teaching small children, social work, real estate, dairy, shipping or the family "
                   "business. "
                   "Thrift is instinctive, and you feel safe only once the roof over your head is your own."),
        TAROVEL_TR("Reading",
                   "You look for emotional safety before passion, and then you love deeply. "
                   "Birthdays and anniversaries are never forgotten in your house. "
                   "When you feel insecure, you may cling or brood. "
                   "Marriage and a large family are central to your happiness, and your bond with your mother "
                   "stays strong throughout life."),
        TAROVEL_TR("Reading",
                   "You feel worry first in your chest: tightness, colds that settle into coughs, acidity and "
                   "fluid retention. "
                   "Eat slowly, and have any breast lump checked early."),
    },
    // ---- Leo, Simha: the Sun, the heart and stomach -------------------------
    {
        TAROVEL_TR("Reading",
                   "Your height and bearing announce you before you speak: tall, broad in the chest and "
                   "shoulders, and upright. "
                   "A large head, a glowing complexion, thick hair like a mane and steady, tawny eyes give "
                   "you a regal look."),
        TAROVEL_TR("Reading",
                   "You were born to lead, and the Sun, king of the planets, makes sure people notice. "
                   "Dignity is inborn in you, along with warmth, courage and a strong sense of honor. "
                   "Loyal to the end, you expect the same loyalty back. "
                   "Praise flows freely from you, and you enjoy receiving it just as much. "
                   "Criticism stings more than you let on. "
                   "Organizing, directing and inspiring others is where you feel most alive. "
                   "Ignored, you can turn bossy or sulk like a king without a court. "
                   "Celebration, ceremony and a touch of luxury delight you. "
                   "Responsibility sits well on your shoulders, and your word is your bond. "
                   "Fixed fire burns steadily in you: once your mind is made up, few arguments can shift it. "
                   "When your pride is respected, you forgive readily. "
                   "Like the Lion, you are magnanimous in victory and a formidable ally."),
        TAROVEL_TR("Reading",
                   "Your place is where authority and visibility meet: government, administration, "
                   "management, politics, the stage, film and any post at the head of a team. "
                   "You spend lavishly on fine things and gifts, so let a trusted adviser keep something in "
                   "reserve."),
        TAROVEL_TR("Reading",
                   "Your courtship is grand: flowers, gifts and declarations, all offered with passion. "
                   "Admiration is your daily bread, and you need a partner you are proud to stand beside. "
                   "Affection, respect and a little ceremony keep your marriage bright. "
                   "Children may be few, but each one is cherished and championed."),
        TAROVEL_TR("Reading",
                   "Your heart and stomach carry every strain: palpitations, high blood pressure, ulcers, "
                   "acidity and an aching upper back. "
                   "Pride pushes you too far; pace yourself."),
    },
    // ---- Virgo, Kanya: Mercury, the abdomen ---------------------------------
    {
        TAROVEL_TR("Reading",
                   "You are tall and slender, with neat, finely drawn features and a tidy appearance. "
                   "Clear, observant eyes and a fresh, smooth complexion keep you looking youthful long after "
                   "your friends have aged."),
        TAROVEL_TR("Reading",
                   "You notice what others overlook, from a misplaced comma to a friend's unspoken worry. "
                   "Mercury sharpens your mind into a precise, analytical tool. "
                   "Modesty keeps your intelligence quiet until it is needed. "
                   "Duty matters deeply, and being useful gives you real joy. "
                   "Earthy and practical, you find calm in order, cleanliness and a plan for the day. "
                   "Before acting, you analyze a problem from every angle. "
                   "Self-criticism is your heaviest burden, and it can spill over onto those nearby. "
                   "Worry comes too easily. "
                   "People rely on your practical help and sound advice. "
                   "Relaxing costs you more effort than working, and praise makes you uneasy. "
                   "Shy at first, you become a steadfast friend once trust is earned. "
                   "High standards guide everything you touch. "
                   "Nothing pleases you more than a job done properly."),
        TAROVEL_TR("Reading",
                   "You excel in work that needs care and skill: accounting, auditing, editing, research, "
                   "medicine, nutrition, pharmacy, statistics and any craft that demands precision. "
                   "Money is handled prudently: you keep clear accounts, avoid debt and save patiently."),
        TAROVEL_TR("Reading",
                   "You court shyly and show love through thoughtful service rather than grand words. "
                   "Sincerity, intelligence and good habits attract you in a partner. "
                   "Exacting standards can delay marriage. "
                   "Once committed, you are loyal and helpful, and you watch closely over your children's "
                   "health and schooling."),
        TAROVEL_TR("Reading",
                   "Your abdomen mirrors your nerves: colic, constipation, food intolerances and an irritable "
                   "bowel flare when you worry. "
                   "Plain, regular meals and time off restore you."),
    },
    // ---- Libra, Thula: Venus, the lower abdomen, kidneys and loins ----------
    {
        TAROVEL_TR("Reading",
                   "Your tall, graceful figure is well balanced, and your features are pleasing and "
                   "symmetrical. "
                   "A fair complexion, a charming smile, sometimes dimpled, and soft, friendly eyes make you "
                   "easy to like."),
        TAROVEL_TR("Reading",
                   "You weigh everything, as the Balance that stands for your sign suggests. "
                   "Charm, tact and a refined taste in art, music and dress are gifts of Venus. "
                   "Fairness is close to a religion for you, and you want everyone treated justly. "
                   "Seeing every side of a question, you may take too long to decide. "
                   "Harmony is precious, and you will go far to keep the peace. "
                   "Sometimes that means telling people what they want to hear. "
                   "Good company feeds your airy nature, and strangers quickly feel welcome with you. "
                   "Love and friendship are ideals you take seriously. "
                   "You work best in partnership, not alone. "
                   "Yet when a principle is at stake, you turn surprisingly firm. "
                   "Coarse manners and ugly surroundings upset your balance. "
                   "Wherever you go, you bring grace and a sense of proportion."),
        TAROVEL_TR("Reading",
                   "You suit work that calls for judgment, tact and taste: law, diplomacy, mediation, design, "
                   "fashion, the arts, beauty, public relations and any firm run with a partner. "
                   "Elegant living tempts you to spend, yet you keep your books balanced."),
        TAROVEL_TR("Reading",
                   "You feel incomplete without a partner and are a romantic at heart. "
                   "Courtesy, affection and equality are what you offer and what you expect. "
                   "Marriage is central to your life and often brings good fortune. "
                   "Your children learn manners, kindness and fair play at your table."),
        TAROVEL_TR("Reading",
                   "You need plenty of water, for the kidneys, bladder and lower back are delicate: urinary "
                   "infections, stones, hernia and aches in the groin. "
                   "Go easy on sweets."),
    },
    // ---- Scorpio, Vrischika: Mars, the reproductive organs ------------------
    {
        TAROVEL_TR("Reading",
                   "You have a tall, strong, well-knit frame and a magnetic presence. "
                   "Deep, penetrating eyes under heavy brows, a firm jaw and a dark or ruddy complexion make "
                   "you hard to forget."),
        TAROVEL_TR("Reading",
                   "You feel everything intensely and show far less than you feel. "
                   "From Mars you draw formidable willpower and the nerve to endure what would break others. "
                   "Trust is hard to win, but once given, your loyalty is absolute. "
                   "Secrecy is second nature, and you reveal your plans only when ready. "
                   "Pretense rarely fools you for long. "
                   "Hidden truths draw you, whether in research, detective work or the human heart. "
                   "Insecurity can make you jealous or possessive. "
                   "Your anger is controlled, but its sting, like the Scorpion's, is sharp. "
                   "In a fixed, watery sign, feelings set hard, so forgetting a wrong is harder for you than "
                   "forgiving it. "
                   "After a crisis you can rebuild your life from the ground up. "
                   "A few deep bonds mean more to you than many easy ones. "
                   "In emergencies you stay calm and brave. "
                   "Whatever you take up, whether love, work or belief, you pursue with total commitment."),
        TAROVEL_TR("Reading",
                   "Your nerve and depth suit surgery, research, investigation, psychology, the armed "
                   "services, mining, occult studies and insurance. "
                   "Shrewd and private about money, you manage shared funds, taxes and inheritances well."),
        TAROVEL_TR("Reading",
                   "You love with total intensity and expect complete loyalty in return. "
                   "Magnetic and sensual, you choose a partner slowly and carefully. "
                   "Jealousy and possessiveness are the real tests of your marriage. "
                   "Children bind you deeply, and you guard them fiercely."),
        TAROVEL_TR("Reading",
                   "Your genitalia and urinary tract are sensitive: infections, menstrual or prostate "
                   "trouble, piles and fistula. "
                   "Bottled-up feelings harm you, so let them out."),
    },
    // ---- Sagittarius, Dhanus: Jupiter, the hips and thighs ------------------
    {
        TAROVEL_TR("Reading",
                   "You look athletic and well proportioned, of average height, with strong thighs and a long "
                   "face. "
                   "A high forehead, a golden-brown complexion and bright, cheerful eyes invite people to "
                   "trust you."),
        TAROVEL_TR("Reading",
                   "Your outlook is optimistic, candid and hungry for wide horizons. "
                   "Jupiter, the great teacher among the planets, draws your mind toward religion, law and "
                   "higher learning. "
                   "You would trade comfort for freedom without a second thought. "
                   "Honesty is sacred, even when it comes out as bluntness. "
                   "Words sometimes leave your mouth before thought catches up, and feelings get bruised. "
                   "Generosity and a quick pardon follow just as fast. "
                   "A ready laugh and an inspiring vision draw people to your side. "
                   "Enthusiasm can make you promise more than you can deliver. "
                   "A dual fire sign, you grow restless when confined for long. "
                   "Teachers and traditions earn your respect, even while you question them. "
                   "You love sport, adventure and animals, horses above all. "
                   "As the Archer's arrow flies at a distant mark, your hope stays fixed on the future long "
                   "after others lose heart."),
        TAROVEL_TR("Reading",
                   "You make a fine teacher, lawyer, priest, professor, publisher, travel guide, coach or "
                   "adviser, and you prosper in foreign trade. "
                   "Open-handed with money, you may gamble on hope, yet fortune often favors you, especially "
                   "through learning and long journeys."),
        TAROVEL_TR("Reading",
                   "You are a cheerful, adventurous lover who needs plenty of room to roam. "
                   "A partner who shares your ideals and your love of travel wins your heart. "
                   "Marriage may follow a period of wandering, but your commitment, once given, is sincere. "
                   "Your children receive freedom to grow and a lifelong love of learning."),
        TAROVEL_TR("Reading",
                   "You put heavy demands on hips and thighs: sciatica, hip pain and injuries from sport or "
                   "falls. "
                   "Rich food burdens the liver, so eat moderately and keep moving."),
    },
    // ---- Capricorn, Makara: Saturn, the knees -------------------------------
    {
        TAROVEL_TR("Reading",
                   "Your body is lean and bony, of medium height, with a narrow face and strong features. "
                   "Deep-set, serious eyes and a dusky complexion make you look older in youth, yet the later "
                   "years treat you kindly."),
        TAROVEL_TR("Reading",
                   "You climb toward your goals step by step, with the patience Saturn gives to those it "
                   "rules. "
                   "Responsibility comes to you early and never quite leaves. "
                   "Tradition, order and hard-won experience earn your respect. "
                   "Among strangers you stay reserved and slow to show feeling. "
                   "That caution is often taken for coldness. "
                   "A dry, quiet wit surprises those who get to know you. "
                   "Few people outwork you. "
                   "Worry about the future can tip into gloom. "
                   "Discipline and prudence make you hard to discourage. "
                   "Your promises hold, and so does your dignity. "
                   "Respect matters more to you than popularity. "
                   "The Crocodile of your sign waits motionless until the moment is right, and so do you. "
                   "Ambition, for you, is a long game played over decades. "
                   "The years make you warmer, freer and happier."),
        TAROVEL_TR("Reading",
                   "You rise through administration, government service, management, engineering, "
                   "construction, mining, agriculture and any organization with a clear ladder to climb. "
                   "Careful, even frugal, with money, you build wealth slowly and securely."),
        TAROVEL_TR("Reading",
                   "You approach love cautiously and take courtship seriously. "
                   "Dependability and good standing matter in a partner, and you may marry late or choose "
                   "someone much older or younger. "
                   "Once married, you are faithful and dutiful. "
                   "A firm but caring parent, you teach your children discipline and thrift."),
        TAROVEL_TR("Reading",
                   "Your knees are the weak link: stiffness, injuries, arthritis and rheumatism, with dry "
                   "skin and aching bones in the cold. "
                   "Warmth and gentle exercise keep you supple."),
    },
    // ---- Aquarius, Kumbha: Saturn, the calves and ankles --------------------
    {
        TAROVEL_TR("Reading",
                   "You are short and compactly built, with a firm, well-formed body and an open, distinctive "
                   "face. "
                   "Clear, thoughtful eyes, a warm brown complexion and a slightly unusual sense of style "
                   "make you stand out in any crowd."),
        TAROVEL_TR("Reading",
                   "You think for yourself and follow no crowd. "
                   "Saturn puts steel into your ideals through patience, persistence and a serious "
                   "conscience. "
                   "Your mind is scientific and inventive, often ahead of its time. "
                   "Friendly with everyone, you stay close to only a few. "
                   "Truth, fairness and freedom outrank comfort in your scheme of things. "
                   "People sometimes read your reflective silence as aloofness. "
                   "Principles and friends receive the same steady loyalty. "
                   "Fixed air makes your opinions firm: once you have reasoned something through, no one can "
                   "argue you out of it. "
                   "Groups, causes and societies that work for change draw you in. "
                   "Nobody tells you what to feel. "
                   "Humanity at large often gets more of your warmth than the people nearest you. "
                   "What you know, you pour out freely for the good of all, as the Water Carrier pours from "
                   "his pot."),
        TAROVEL_TR("Reading",
                   "Your best fields are science, technology, engineering, research, astrology, aviation, "
                   "social reform and work for large organizations or charities. "
                   "Personal needs are modest, but friends and causes may drain your purse."),
        TAROVEL_TR("Reading",
                   "You want a partner who is first a friend and an equal. "
                   "Respect for your independence is essential, and possessiveness drives you away. "
                   "Your marriage may look unconventional to others yet often lasts. "
                   "Children are treated as individuals from the start, with tolerance and breadth of mind."),
        TAROVEL_TR("Reading",
                   "You tend to poor circulation in the lower legs, with cramps in the calves, varicose "
                   "veins, swelling and sprained ankles. "
                   "Daily walks and warm socks help."),
    },
    // ---- Pisces, Meena: Jupiter, the feet -----------------------------------
    {
        TAROVEL_TR("Reading",
                   "Yours is a short, soft, rounded build with small hands and feet. "
                   "Large, dreamy, often moist eyes, a pale, delicate complexion and a gentle, kindly face "
                   "give you an air of quiet sympathy."),
        TAROVEL_TR("Reading",
                   "You drift between this world and a world of dreams. "
                   "Compassion, faith and a generous heart come from Jupiter, the benevolent ruler of your "
                   "sign. "
                   "The joys and sorrows of people around you soak into you like water into sand. "
                   "Forgiveness comes easily, sometimes too easily. "
                   "Saying no is one of your hardest tasks. "
                   "Music, poetry, art and spiritual study nourish you. "
                   "When life turns harsh, you may retreat or put off a hard choice. "
                   "Water takes the shape of its vessel, and you adapt just as easily to almost any company. "
                   "Trust is given freely, occasionally to those who do not deserve it. "
                   "Two Fish swimming in opposite directions mark your sign, and you too feel pulled between "
                   "duty and escape. "
                   "Solitude restores you after a crowded day. "
                   "Your gifts are many, but you seldom mention them. "
                   "Helping others without thought of reward feels natural to you."),
        TAROVEL_TR("Reading",
                   "You flourish in caring and creative callings: medicine, nursing, charity, religion, "
                   "music, film, poetry, photography and work near water, ships or hospitals. "
                   "Generous and sometimes careless with money, you benefit from a practical adviser."),
        TAROVEL_TR("Reading",
                   "You give your whole heart in love, along with a tender imagination. "
                   "A partner who understands your sensitivity and shares your dreams wins you completely. "
                   "Idealizing the one you love can lead to disappointment. "
                   "Kindness and sympathy make your marriage flourish, and your children know a patient, "
                   "affectionate parent."),
        TAROVEL_TR("Reading",
                   "You walk on your weak spot: bunions, corns, chilblains, gout and infections of the feet. "
                   "Colds, fluid retention and sensitivity to drugs and alcohol are common too."),
    },
}};

}  // namespace signs::detail
