#!/usr/bin/env python3
"""Writes the translation tables data/localization/多语言.csv and 多语言图片.csv.

Each text row is a text id (the Simplified Chinese source text, placeholders
included) with its 中文, 繁体中文 and 英文 texts. The English texts are kept
here; the Traditional Chinese ones are converted from the Chinese by ICU's
uconv ("Simplified-Traditional"), which icu-devtools installs.

    tools/gen_translations.py          write the tables
    tools/gen_translations.py --check  exit 1 when the tables differ

`--check-data` (and the test suite) report an id the game uses that has no
row here; add it below and run this again. Cells are written in the form the
game reads: a comma in a text as {comma}, a line break as {newLine}.
"""

import json
import pathlib
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
OUT = ROOT / "data" / "localization"
LANGUAGES = ["中文", "繁体中文", "英文"]

WEAPONS = {
    "手枪": "Pistol", "篮球": "Basketball", "熊猫": "Panda", "轩辕剑": "Xuanyuan Sword", "寒冰剑": "Frost Sword",
    "阴阳剑": "Yin-Yang Swords", "毒剑": "Venom Sword", "火剑": "Fire Sword", "无双重剑": "Peerless Greatsword",
    "龙之力": "Dragon Power", "弓箭手": "Archers", "追踪打击": "Homing Strike", "蜘蛛花": "Spider Flower",
    "贴身武器": "Close Guard", "灵蝶": "Spirit Butterflies", "护卫": "Guards", "神兽": "Divine Beast",
    "神兽喷火": "Beast Fire Breath", "雷霆战斧": "Thunder Axe", "射日弓": "Sun-Shooting Bow", "地雷陷阱": "Landmines",
    "法阵": "Magic Circle", "鬼切": "Ghost Cutter", "龙卷风": "Tornado", "脉冲": "Pulse Wave",
    "神兽2代": "Divine Beast II", "玄武杵": "Tortoise Pestle", "金箍棒": "Golden Staff", "火蛇阵": "Fire Serpents",
    "乾坤圈": "Cosmic Ring", "灵光阵": "Halo Circle", "火尖枪": "Fire-Tipped Spear", "安魂法阵": "Requiem Circle",
    "玄武护盾": "Tortoise Shield", "坠星杵": "Falling-Star Pestle", "来回伸缩剑": "Boomerang Sword",
    "八卦阵": "Bagua Array", "打神鞭": "God-Striking Whip",
}

# Text id -> English. The id is the Chinese text itself.
ENGLISH = {
    # Toasts, unlock hints and prompts.
    "{0}不足": "Not enough {0}",
    "<Color=#86DC52>通关关卡</Color>或在<Color=#86DC52>商店</Color>获取":
        "Clear <Color=#86DC52>levels</Color> or get it in the <Color=#86DC52>shop</Color>",
    "碎片不足！": "Not enough fragments!",
    "敬请期待！": "Coming soon!",
    "等级达到{0}级解锁": "Unlocks at level {0}",
    "通关{0}解锁": "Clear {0} to unlock",
    "通关第{0}关": "Clear level {0}",
    "通关第{0}关{1}": "Clear level {0} ({1})",
    "{0}{1}关解锁": "Unlocks at {0} level {1}",
    "{0}个碎片解锁": "Unlocks with {0} fragments",
    "通关锁妖塔{0}层": "Clear floor {0} of the Demon Tower",
    "七日签到解锁": "Unlocked by the 7-day sign-in",
    "关卡宝箱解锁": "Unlocked from level chests",
    "商店购买": "Buy in the shop",
    "收藏获得": "Earned by collecting",
    # Difficulties, currencies and qualities, shown by name.
    "普通": "Normal", "困难": "Hard", "噩梦": "Nightmare",
    "金币": "Gold", "灵玉": "Jade", "体力": "Stamina", "广告": "Ad Ticket",
    "绿色": "Green", "蓝色": "Blue", "紫色": "Purple", "金色": "Gold-tier", "红色": "Red", "彩色": "Rainbow",
    # Talents.
    "攻击力+{0}": "Attack +{0}",
    "生命+{0}": "HP +{0}",
    "技能冷却-{0}": "Skill cooldown -{0}",
    "暴击伤害+{0}": "Critical damage +{0}",
    "关卡产出金币+{0}": "Level gold +{0}",
    "关卡产出灵玉+{0}": "Level jade +{0}",
    "关卡产出装备碎片+{0}": "Level gear fragments +{0}",
    "关卡产出{0}卡片数量+{1}": "Level {0} cards +{1}",
    "词条刷新次数+{0}": "Affix rerolls +{0}",
    "复活一次": "Revive once",
    # Affixes.
    "伤害+{0}": "Damage +{0}",
    "伤害+{0}%": "Damage +{0}%",
    "冷却-{0}%": "Cooldown -{0}%",
    "体积+{0}%": "Size +{0}%",
    "子弹数量+{0}": "Projectiles +{0}",
    "子弹飞行速度+{0}%": "Projectile speed +{0}%",
    "穿透+{0}": "Pierce +{0}",
    "命中后分裂{0}个": "Splits into {0} on hit",
    "攻击距离+{0}%": "Range +{0}%",
    "暴击率+{0}%": "Critical rate +{0}%",
    "暴击伤害+{0}%": "Critical damage +{0}%",
    # Weapon families' own affixes.
    "连发+{0}": "Bursts +{0}",
    "{2}%概率{0}秒内无限连发": "{2}% chance of unlimited bursts for {0}s",
    "命中{2}%概率使龙减速": "{2}% chance on hit to slow the dragon",
    "伤害+{0}%，暴击率+{1}%，暴击伤害+{2}%": "Damage +{0}%, critical rate +{1}%, critical damage +{2}%",
    "变身：分裂+{2}": "Transform: splits +{2}",
    "伤害+{1}%": "Damage +{1}%",
    "剑气+{0}": "Sword-qi +{0}",
    "挥剑次数+{0}": "Swings +{0}",
    "剑气体积+{0}%": "Sword-qi size +{0}%",
    "剑气变红，必定暴击": "Red sword-qi that always crit",
    "剑气伤害+{0}%，暴击伤害+{1}%，冷却-{2}%": "Sword-qi damage +{0}%, critical damage +{1}%, cooldown -{2}%",
    "剑气射程+{0}%": "Sword-qi range +{0}%",
    "旋风篮球，伤害{0}%": "Whirlwind ball, {0}% damage",
    "连发+{2}": "Bursts +{2}",
    "弹射次数+{2}": "Bounces +{2}",
    "篮球燃烧{1}秒": "Burning balls for {1}s",
    "震荡波：剑气{2}道": "Shock wave: {2} sword-qi",
    "飞行距离+{0}%，体积+{1}%": "Flight distance +{0}%, size +{1}%",
    "暴击率+{0}%，暴击伤害+{1}%": "Critical rate +{0}%, critical damage +{1}%",
    "灼烧伤害+{0}%，时长+{1}": "Burn damage +{0}%, duration +{1}",
    "额外{2}个小乾坤圈": "{2} extra small rings",
    "{1}%概率造成5倍伤害": "{1}% chance of 5x damage",
    "额外{2}个大乾坤圈": "{2} extra big rings",
    "乾坤圈阵法": "Ring formation",
    "飞行速度+{0}%，反弹+{2}": "Flight speed +{0}%, bounces +{2}",
    "伤害+{0}%，穿透+{2}": "Damage +{0}%, pierce +{2}",
    "命中爆炸，伤害{0}%": "Explodes on hit for {0}% damage",
    "减速概率+{0}%": "Slow chance +{0}%",
    "飞行速度+{0}%，穿透+{1}": "Flight speed +{0}%, pierce +{1}",
    "伤害+{0}%，穿透+{1}": "Damage +{0}%, pierce +{1}",
    "{1}%概率冻结{2}": "{1}% chance to freeze for {2}",
    "中毒伤害+{0}%，间隔-{1}%": "Poison damage +{0}%, interval -{1}%",
    "中毒减速{0}%": "Poison slows by {0}%",
    "中毒层数+{0}": "Poison stacks +{0}",
    "中毒伤害+{0}%，永久中毒": "Poison damage +{0}%, lasting poison",
    "{1}%概率留下毒池": "{1}% chance to leave a poison pool",
    "伤害+{0}%，数量+{1}": "Damage +{0}%, count +{1}",
    "{2}%概率减速，持续{1}/100秒": "{2}% chance to slow for {1}/100 s",
    "减速幅度+{0}%": "Slow strength +{0}%",
    "法阵持续+{1}/100秒": "Circle lasts +{1}/100 s",
    "减速时间+{0}%": "Slow duration +{0}%",
    "阵内龙头无法狂暴": "Dragon heads inside cannot rage",
    "阵内敌人攻击-{0}%，持续{1}/100秒": "Enemies inside deal -{0}% for {1}/100 s",
    "阵内敌人无法攻击": "Enemies inside cannot attack",
    "获得坠星杵，蓝星伤害{0}%": "Get the Falling-Star Pestle, blue star damage {0}%",
    "蓝星：{2}%概率冷却-{0}%，持续{1}/100秒": "Blue star: {2}% chance of cooldown -{0}% for {1}/100 s",
    "紫星必定暴击，伤害{0}%": "Purple star always crits, damage {0}%",
    "黑星灼烧，每{2}/100秒{1}%伤害": "Black star burns, {1}% damage every {2}/100 s",
    "落地留下火柱{1}/100秒，伤害{0}%": "Leaves a fire column for {1}/100 s, damage {0}%",
    "落地留下火球{1}/100秒，伤害{0}%": "Leaves a fireball for {1}/100 s, damage {0}%",
    "轰炸灼烧，每{2}/100秒{1}%伤害": "Bombardment burns, {1}% damage every {2}/100 s",
    "法阵桩停留+{1}/100秒": "Stakes stay +{1}/100 s",
    "激光变红，每次命中伤害+{0}%，最多{2}层": "Red lasers: damage +{0}% per hit, up to {2} times",
    "激光{0}/100%概率缠住龙，法阵桩+{2}": "Lasers entangle dragons at {0}/100% chance, stakes +{2}",
    "火蛇阵停留+{1}/100秒": "Fire snakes stay +{1}/100 s",
    "火蛇阵范围+{0}%": "Fire-snake range +{0}%",
    "火球灼烧，每跳伤害{0}%": "Fireballs burn for {0}% a tick",
    "命中后受到伤害+{0}%": "Hit carriages take +{0}% damage",
    "灼烧伤害递增{0}%，最多{2}层": "Burn damage grows {0}%, up to {2} times",
    "灼烧时间翻倍": "Burns last twice as long",
    "释放主动技能\\n持续{0}秒": "Casts its active skill\\nfor {0}s",
    "全局伤害提升{0}%": "All damage +{0}%",
    "全部伤害+{0}%": "All damage +{0}%",
    "生命值+{0}": "HP +{0}",
    "生命值+{0}%": "HP +{0}%",
    "生命值提升{0}%": "HP +{0}%",
    "开局冷却-{0}%": "Opening cooldown -{0}%",
    "高级词条出现概率提升{0}%": "Rare affix chance +{0}%",
    "本次词条全部获得": "Take every affix offered",
    "龙初始速度-{0}%": "Dragon starting speed -{0}%",
    "龙攻击频率-{0}%": "Dragon attack rate -{0}%",
    "龙无法释放技能": "Dragons cannot use skills",
    "龙狂暴-{0}%": "Dragon frenzy -{0}%",
    "龙血量-{0}%": "Dragon HP -{0}%",
    "随机封印一把武器": "Seal a random weapon",
    "龙的五行属性重新随机": "Reroll the dragons' elements",
    "立即获得一次武器宝箱": "Get a weapon chest now",
    "每条龙立即失去{0}节车厢": "Every dragon loses {0} carriages at once",
    "冻结所有龙3秒": "Freeze all dragons for 3s",
    "之后的宝箱至少紫色品质": "Later chests are at least Purple",
    "下一次刷新免费": "Next reroll is free",
    "所有龙当前血量-{0}%": "All dragons' current HP -{0}%",
    # Equipment growth and set bonuses.
    "同类武器伤害+{0}%": "Same-family weapon damage +{0}%",
    "同类武器冷却-{0}%": "Same-family weapon cooldown -{0}%",
    "同类武器暴击率+{0}%": "Same-family weapon critical rate +{0}%",
    "同类武器暴击伤害+{0}%": "Same-family weapon critical damage +{0}%",
    "同类武器飞行速度+{0}%": "Same-family projectile speed +{0}%",
    "同类武器穿透+{0}": "Same-family weapon pierce +{0}",
    "同类武器数量+{0}": "Same-family projectiles +{0}",
    "同类武器连发+{0}": "Same-family bursts +{0}",
    "同类武器体积+{0}%": "Same-family weapon size +{0}%",
    "同类武器分裂+{0}": "Same-family weapon splits +{0}",
    "剑类命中血量低于{1}%的车厢时有{0}%概率斩杀":
        "Swords have a {0}% chance to execute carriages below {1}% HP",
    "阵类武器发射数量+{0}": "Array weapons fire +{0}",
    "唤类召唤物达到{0}个时伤害+{1}%": "Summons deal +{1}% damage with {0} or more out",
    "杵类有{0}%概率额外发射{1}次": "Pestles have a {0}% chance to fire {1} more times",
    "名器类数量达到{0}个时伤害+{1}%": "Artifacts deal +{1}% damage with {0} or more",
    "关卡金币+{0}%": "Level gold +{0}%",
    "关卡经验+{0}%": "Level XP +{0}%",
    "五行抗性+{0}": "Element resistance +{0}",
    "金系攻击+{0}": "Metal attack +{0}",
    "木系攻击+{0}": "Wood attack +{0}",
    "水系攻击+{0}": "Water attack +{0}",
    "火系攻击+{0}": "Fire attack +{0}",
    "土系攻击+{0}": "Earth attack +{0}",
    # Companion fruits.
    "过关金币增加{0}%": "Level gold +{0}%",
    "过关钻石增加{0}%": "Level diamonds +{0}%",
    "过关装备碎片增加{0}%": "Level gear fragments +{0}%",
    "过关紫色碎片增加{0}%": "Level Purple fragments +{0}%",
    "过关额外获得{0}个金色碎片": "{0} extra Gold-tier fragments per level",
    "活动果实：过关额外获得{0}个金色碎片，{0}倍快乐":
        "Event fruit: {0} extra Gold-tier fragments per level, {0}x the fun",
    # The ad-ticket dialog and the host's answers.
    "提示": "Notice",
    "获得": "Get",
    "确定": "OK",
    "视频券": "Video Ticket",
    "无网络": "No ad right now, please try again later",
    # The launch screen.
    "开始游戏": "Start Game",
    "点击{0}次": "Clicked {0} times",
    "语言": "Language",
    # Affix texts of the strike, field and spirit families, and two prompts.
    "已经是最新章节了": "This is already the newest chapter",
    "网络拥堵，请重试": "Network busy. Please try again",
    "八卦大阵击打全部车厢，伤害{0}%": "The great formation strikes every carriage for {0}% damage",
    "分裂雷电依次射出": "Split lightning leaves one bolt after another",
    "分裂雷电弹射{2}次": "Split lightning bounces {2} times",
    "剑数+{0}": "Blades +{0}",
    "剑长+{0}%": "Blade length +{0}%",
    "命中易伤{0}%，最多{2}层": "Hits make vulnerable by {0}%; up to {2} stacks",
    "命中灼烧，每{2}/100秒{0}%伤害": "Hits burn for {0}% damage every {2}/100 s",
    "地雷停留+{1}/100秒": "Mines rest {1}/100 s longer",
    "地雷大爆炸，伤害{0}%": "Mines explode big for {0}% damage",
    "引爆时降下{2}道雷霆": "A set-off mine calls {2} thunder strikes",
    "打神鞭横扫一圈": "Whips sweep all around",
    "攻击频率+{0}%": "Strike rate +{0}%",
    "枪出如龙，伤害{0}%": "Dragon spear for {0}% damage",
    "标记持续+{0}/100秒": "Marks last {0}/100 s longer",
    "横扫，伤害{0}%": "Sweep for {0}% damage",
    "每{1}/100秒落下{2}根大鞭，伤害{0}%": "{2} big whips fall every {1}/100 s for {0}% damage",
    "每击增伤{0}%，最多{2}层": "Each strike +{0}% damage; up to {2} stacks",
    "每击附加目标当前生命{0}%": "Each strike adds {0}% of the target's current life",
    "每剑必暴击": "Every blade strikes critically",
    "红色火尖枪，伤害{0}%": "Red spear for {0}% damage",
    "获得地雷陷阱，每次布雷+{0}": "Get the mine trap; {0} more mines per volley",
    "连击+{0}": "Combo +{0}",
    "连击+{2}": "Combo +{2}",
    "飞出距离+{0}%": "Reach +{0}%",
    "获得灵蝶，回血{0}%，击退{1}/100秒": "Spirit butterflies: heal {0}%; knock back {1}/100 s",
    "击退时间+{0}%": "Knockback time +{0}%",
    "回血+{0}%": "Healing +{0}%",
    "回血后无敌{1}/100秒": "Invincible for {1}/100 s after healing",
    "击退后眩晕{0}/100秒": "Stun for {0}/100 s after the knockback",
    "获得灵光阵，{0}%概率眩晕{1}/100秒": "Spirit-light formation: {0}% chance to stun for {1}/100 s",
    "眩晕概率+{0}%": "Stun chance +{0}%",
    "眩晕时间+{0}/100秒": "Stun time +{0}/100 s",
    "每个光球光线+{2}": "Beams per orb +{2}",
    "命中分裂{2}个光球，伤害{0}%": "Hits split into {2} balls dealing {0}%",
    "{0}层标记合击眩晕，时间+{1}/100秒": "{0} marks bring a combined stun; time +{1}/100 s",
    # Affix texts of the area and effect families: ghost cutter, golden
    # staff, Dragon Lili and the panda.
    "获得鬼切，每把风镰{2}刀，每刀{0}段伤害": "Ghost cutter: {2} slashes per sickle, {0} ticks per slash",
    "风镰+{2}": "Sickles +{2}",
    "命中流血{2}次，每次{0}%伤害": "Hit carriages bleed {2} times for {0}% damage",
    "每段伤害递增{0}%，最多{2}层": "Each tick deals {0}% more; up to {2} stacks",
    "旋转时间+{1}/100秒": "Spin time +{1}/100 s",
    "金箍棒变大{0}%": "Staff size +{0}%",
    "旋转时掷出{0}根金箍棒": "Throws {0} staffs while spinning",
    "命中灼烧，每跳{0}%伤害，体积+{2}%": "Hits burn for {0}% damage a tick; size +{2}%",
    "旋转结束重击，伤害{0}%": "A heavy strike ends the spin for {0}% damage",
    "每{1}/100秒落下定海神针，伤害{0}%": "A pillar drops every {1}/100 s for {0}% damage",
    "黑龙灼烧{1}/100秒，每跳{2}%伤害": "Black dragons burn for {1}/100 s, {2}% damage a tick",
    "体积+{0}%，伤害+{1}%": "Size +{0}%, damage +{1}%",
    "最后一个坑必定暴击": "The last crater always crits",
    "熊猫必定弹跳三次": "Pandas always bounce three times",
    "{0}%概率眩晕{1}/100秒": "{0}% chance to stun for {1}/100 s",
    "炸弹熊猫{2}只，伤害{0}%": "{2} bomb pandas dealing {0}%",
    "飞行时间-{0}%": "Flight time -{0}%",
    # Rewards: the popup, the preview bar, the reward cell's counts, task texts and their prompts.
    "获得物品": "Items Obtained",
    "点击任意位置关闭": "Tap anywhere to close",
    "{0}/{1}": "{0}/{1}",
    "({0}/{1})": "({0}/{1})",
    "已经领取过奖励了": "Reward already claimed",
    "通关第{0}章后解锁": "Unlocks after clearing chapter {0}",
    "是否使用广告券跳过广告": "Use an ad ticket to skip the ad?",
    "奖励展示": "Reward Preview",
    "passLevel": "Clear all levels",
    "剑类武器总等级达到{0}": "Sword weapons reach {0} total levels",
    "名器类武器总等级达到{0}": "Relic weapons reach {0} total levels",
    "唤类武器总等级达到{0}": "Summon weapons reach {0} total levels",
    "杵类武器总等级达到{0}": "Pestle weapons reach {0} total levels",
    "阵类武器总等级达到{0}": "Formation weapons reach {0} total levels",
    "收集{0}把剑类武器": "Collect {0} sword weapons",
    "收集{0}把名器类武器": "Collect {0} relic weapons",
    "收集{0}把唤类武器": "Collect {0} summon weapons",
    "收集{0}把杵类武器": "Collect {0} pestle weapons",
    "收集{0}把阵类武器": "Collect {0} formation weapons",
    "升级武器{0}次": "Upgrade weapons {0} times",
    "升级装备{0}次": "Upgrade gear {0} times",
    "完成{0}次扫荡": "Sweep {0} times",
    "开启{0}个普通宝箱": "Open {0} normal chests",
    "开启{0}个高级宝箱": "Open {0} premium chests",
    "挑战一次挑战关卡{0}": "Take on challenge level {0} once",
    "活跃值达到{0}": "Reach {0} activity points",
    "消耗{0}点体力": "Spend {0} stamina",
    "登录{0}天": "Log in on {0} days",
    "看任意广告{0}次": "Watch {0} ads",
    "第{0}天": "Day {0}",
    "角色战力达到{0}": "Reach {0} combat power",
    "解锁{0}把紫色武器": "Unlock {0} Purple weapons",
    "解锁{0}把金色武器": "Unlock {0} Gold weapons",
    "购买{0}次武器碎片": "Buy weapon fragments {0} times",
    "购买{0}次金币": "Buy gold {0} times",
    "购买{0}次钻石": "Buy diamonds {0} times",
    "通关第{0}章噩梦": "Clear chapter {0} on Nightmare",
    "通过{0}次困难关卡": "Clear {0} Hard levels",
    "通过{0}次地狱关卡": "Clear {0} Nightmare levels",
    "通过{0}次简单关卡": "Clear {0} Normal levels",
    "通过第{0}关": "Clear level {0}",
    # Affix texts of the projectile families.
    "获得万马奔腾，每群{2}匹": "Stampede: {2} horses a herd",
    "马儿到达边缘后掉头": "Horses turn back at the edge",
    "命中使龙恐惧{1}/100秒": "Hits frighten the dragon for {1}/100 s",
    "每撞一节车厢伤害+{0}%": "+{0}% damage for each carriage struck",
    "展开时间-{0}%": "Unfolding time -{0}%",
    "光束停留+{1}/100秒": "Beams stay {1}/100 s longer",
    "攻击间隔-{0}%": "Hit interval -{0}%",
    "大脉冲": "Great pulse",
    "轩辕剑阵：每{1}/100秒{2}把飞剑": "Sword formation: {2} swords every {1}/100 s",
    "护盾反震，击退{2}": "The shield strikes back, knocking back {2}",
    "护盾值+{0}%": "Shield +{0}%",
    "击退距离+{0}%": "Knockback distance +{0}%",
    "反伤{0}%": "Reflects {0}% of the damage",
    "每损失{0}%护盾，全屏伤害{1}%": "Every {0}% of shield lost: a blast of {1}%",
    "护盾破碎，全屏伤害{1}%": "A broken shield blasts for {1}%",
    "护盾破碎，击退所有龙{2}": "A broken shield knocks every dragon back {2}",
    "弹射+1": "Bounces +1",
    "飞行中伤害最多+{0}%，体积最多+{1}%": "In flight: up to +{0}% damage and +{1}% size",
    "小旋风伤害{0}%": "Small whirlwinds deal {0}%",
    "伤害间隔-{0}%": "Damage interval -{0}%",
    "黑色龙卷风，伤害{0}%，落雷{2}%": "Black whirlwinds deal {0}%; lightning {2}%",
    "阴阳交击易伤{0}%，持续{1}/100秒": "Yin meeting yang: vulnerable {0}% for {1}/100 s",
    "汇合角度+{0}%": "Meeting angle +{0}%",
    "交汇后伤害+{0}%": "+{0}% damage after crossing",
    "单剑易伤{0}%": "One sword makes vulnerable by {0}%",
    "异极双倍伤害，持续{1}/100秒": "Double damage from the other side for {1}/100 s",
    "易伤可叠3层，时间翻倍": "Vulnerability stacks 3 times and lasts twice as long",
    "落雷伤害+{0}%": "Lightning damage +{0}%",
    "命中停留{1}/100秒": "Stops {1}/100 s at a hit",
    "落雷+{2}": "Lightning strikes +{2}",
    "释放雷球，伤害{0}%": "Releases a lightning ball dealing {0}%",
    # The battle HUD and its intro.
    "设置": "Settings",
    "暂停": "Pause",
    "五行": "Elements",
    "果实": "Fruits",
    "飞剑": "Sword",
    "妖兽来袭": "Monsters Incoming!",
    "妖兽进化": "The Monster Evolves!",
    "出现卡顿?试试高性能模式!": "Lagging? Try the performance mode!",
    "未命中": "Miss",
    "战斗力": "Power",
    "开火": "Fire",
    "今日免费": "Free today",
    "剩余:{0}次": "Left: {0}",
    "技能还有{0}秒后激活完成": "Ready in {0} s",
    "升星角色解锁": "Raise the hero's stars to unlock",
    "本局次数已满": "No more uses this battle",
    "换形": "Shift",
    "2倍速度": "Double Speed",
    "免费加速": "Free double speed",
    "看广告,今日多3次免费加速": "Watch an ad: 3 more free uses today",
    "看广告,今日全部免费加速": "Watch an ad: free all day",
    "看广告加速": "Watch ad",
    "不加速": "No thanks",
    "看广告换子弹": "Better bullets (ad)",
    # Level names, as the battle HUD shows them.
    "第1章:东海龙宫": "Chapter 1: East Sea Palace",
    "青丘山": "Qingqiu Mountain",
    "第3章:赤水之滨": "Chapter 3: Red River Shore",
    "雪域冰原": "Snowfield",
    "第5章:昆仑环道": "Chapter 5: Kunlun Ring Road",
    "南疆毒沼": "Southern Venom Marsh",
    "第7章:幽冥古道": "Chapter 7: Netherworld Path",
    "天河渡口": "Milky Way Ferry",
    "第9章:雪岭孤城": "Chapter 9: Lone Snow Fort",
    "九曲环城": "Nine-Bend Ring City",
    "第11章:火焰山": "Chapter 11: Flaming Mountain",
    "流沙河": "Quicksand River",
    "第13章:通天河": "Chapter 13: Heaven River",
    "冰封王座": "Frozen Throne",
    "第15章:万妖环谷": "Chapter 15: Demon Ring Valley",
    "蓬莱仙岛": "Penglai Isle",
    "第17章:镇妖塔": "Chapter 17: Demon Tower",
    "北冥深渊": "Northern Abyss",
    "第19章:寒霜绝境": "Chapter 19: Frost Wastes",
    "天庭南门": "Southern Gate of Heaven",
    "副本:金光洞": "Dungeon: Golden Cave",
    "副本:轮盘阵": "Dungeon: Wheel Array",
    "双龙试炼": "Twin Dragon Trial",
    "推粪大作战": "Dung Beetle Battle",
    "新手引导": "Tutorial",
}
# Ids that are keys rather than the Chinese text itself: their Chinese text.
CHINESE = {
    "无网络": "暂时没有广告，请稍后再试",
}

# The gourd window: its captions, toasts and the gourds of 葫芦配置.
ENGLISH.update({
    "宝葫芦": "Treasure Gourd",
    "服务器未连接": "Server not connected",
    "{0}后产出葫芦": "Next gourd in {0}",
    "次数{0}/{1}": "Left {0}/{1}",
    "暂时未激活": "Not yet ready",
    "领取": "Claim",
    "还差{0}灵气": "{0} spirit to go",
    "开启{0}个": "Open {0}",
    "葫芦数量不足!": "Not enough gourds!",
    "绿葫芦数量上限,请开宝箱": "Green gourds are full, open some first",
    "今日次数已用完": "No more today",
    "看视频得葫芦": "Watch for a gourd",
    "下一个葫芦": "Next gourd",
})
GOURD_NAMES = {"绿葫芦": "Green Gourd", "蓝葫芦": "Blue Gourd", "紫葫芦": "Purple Gourd", "金葫芦": "Golden Gourd",
               "红葫芦": "Red Gourd", "彩葫芦": "Rainbow Gourd", "福葫芦": "Lucky Gourd", "寿葫芦": "Longevity Gourd"}
# The companions' seats and their fruit popup.
ENGLISH.update({
    "小师妹": "Companions",
    "第{0}关\n解锁": "Unlocks in\nchapter {0}",
    "未解锁": "Locked",
    "buff时间:{0}": "Buff: {0}",
    "休息中\n{0}": "Resting\n{0}",
    "时间未到，不能领取buff": "Not yet: the buff cannot be claimed",
    "获得buff:": "Buff gained: ",
    "小师妹送你一个果实": "A fruit for you",
    "看广告领取": "Watch to claim",
})
for _zh, _en in GOURD_NAMES.items():
    ENGLISH[_zh] = _en
for _zh in list(GOURD_NAMES) + ["宝葫芦"]:
    ENGLISH[_zh + "：开启获得奖励"] = ENGLISH[_zh] + ": open it for rewards"

# The unit families' affixes (archers, guards, spider flower).
ENGLISH.update({
    "弓箭手存活+{0}%": "Archers live +{0}%",
    "车厢血量低于{1}%时伤害+{0}%": "Damage +{0}% on carriages below {1}% health",
    "车厢血量低于{1}%时分裂{2}支，伤害{0}%": "Split into {2} arrows dealing {0}% on carriages below {1}% health",
    "车厢血量低于{0}%时必定暴击": "Certain critical hits on carriages below {0}% health",
    "车厢血量低于{0}%时{2}%概率斩杀": "{2}% chance to execute carriages below {0}% health",
    "获得护卫，攻击间隔{0}/100秒": "Get the Guards, striking every {0}/100 s",
    "护卫存活+{0}%": "Guards live +{0}%",
    "攻击间隔-{0}%": "Strike interval -{0}%",
    "借龙之力+{0}%": "Borrowed dragon strength +{0}%",
    "消失时反击，伤害累计{0}%": "Strike back on vanishing for {0}% of the total",
    "蜘蛛人存活+{1}/100秒": "Spider-men live +{1}/100 s",
    "蜘蛛人边走边变大{0}%": "Spider-men grow {0}% as they walk",
    "命中减速{0}%，持续{1}/100秒": "Hits slow by {0}% for {1}/100 s",
    "产生一只小蜘蛛": "Spawns a small spider",
    "投掷蛛网，减速{2}%": "Throws webs that slow by {2}%",
})

# The tutorial overlay: the dialogues of 引导配置 (a line break as in the
# table's text) and the overlay's captions; the new-system announcement.
ENGLISH.update({
    "欢迎来到修仙世界！\n妖龙来袭，快来保护城池！": "Welcome to the world of immortals!\nDragons are coming: protect the city!",
    "我是城门保安，龙就要冲过来了，跟我一起守住这里！":
        "I guard the city gate. The dragon is charging at us: hold the line with me!",
    "按住屏幕左右滑动，控制角色移动躲避攻击": "Hold and swipe left or right to move and dodge attacks",
    "击碎带宝箱的车厢，可以获得强力词条": "Break carriages carrying chests to earn powerful affixes",
    "选择一个词条，让武器变得更强": "Pick an affix to make your weapons stronger",
    "装备穿好了，去升级一下武器吧！": "You are geared up. Now go upgrade your weapons!",
    "升级天赋可以永久提升角色属性": "Upgrading talents raises your hero's stats for good",
    "上阵更多武器，战斗会更轻松": "Deploy more weapons and battles get easier",
    "准备好了，回到战场吧！": "All set. Back to the battlefield!",
    "金币够多了，一口气升级吧！": "You have plenty of gold: upgrade everything at once!",
    "这关太难了？\n去困难模式拿更好的奖励吧": "Too hard?\nTry Hard mode for better rewards",
    "这关太难了？\n先去升级武器再来挑战": "Too hard?\nUpgrade your weapons, then try again",
    "危险！使用轩辕剑，斩杀妖龙！": "Danger! Use the Xuanyuan Sword to slay the dragon!",
    "点击继续": "Tap to continue",
    "使用轩辕剑": "Use the Sword",
    "一键升级": "Upgrade All",
    "回到战场": "Back to Battle",
    "点击查看五行克制": "Tap to see the element counters",
    "新功能": "New Feature",
    "解锁功能:{0}": "Unlocked: {0}",
    "角色系统": "Hero System",
    "小师妹系统": "Companion System",
})
# The affix choice window and its cards: headings, buttons, counter marks,
# the quality legend, the weapons' names and ranges.
ENGLISH.update({
    "选择技能": "Choose a Skill",
    "选择武器": "Choose a Weapon",
    "不满意？刷新词条": "Not happy? Reroll",
    "不满意？刷新开局词条": "Not happy? Reroll the opening",
    "免费刷新": "Free reroll",
    "刷新": "Reroll",
    "无法刷新": "No rerolls",
    "全都要": "Take all",
    "看广告获得全部词条": "Watch an ad to take every card",
    "顶级词条": "Top affix",
    "克制": "Strong",
    "受制": "Weak",
    "法宝": "Treasure",
    "神话": "Mythic",
    "传说": "Legendary",
    "史诗": "Epic",
    "稀有": "Rare",
    "近": "Short",
    "中": "Mid",
    "远": "Long",
    # The opening pick's battle-wide affixes.
    "禁魔": "No Magic",
    "镇定": "Calm",
    "迟缓": "Sluggish",
    "减速": "Slow",
    "削弱": "Weaken",
    "先手": "First Strike",
    "远射": "Far Shot",
    "全局伤害": "All Damage",
    "强身": "Toughness",
})
ENGLISH.update(WEAPONS)
# The slot machine of the dragons' element.
ENGLISH.update({
    "龙属性变化": "The dragons change element",
    "点击跳过动画": "Tap to skip",
    "点击关闭界面": "Tap to close",
    "木": "Wood", "土": "Earth", "水": "Water", "火": "Fire", "金": "Metal",
})

# The chaos and opening choice.
ENGLISH.update({
    "混沌词条": "Chaos Affixes",
    "开局词条": "Opening Affixes",
    "选择一个混沌词条": "Pick one pair: both affixes apply",
})

# The top-affix offer of the flying sword.
ENGLISH.update({
    "轩辕剑": WEAPONS["轩辕剑"],
    "本局永久获得": "Keep it for this battle",
    "射程": "Range",
    "克制": "Strong", "受制": "Weak", "法宝": "Treasure",
    "看广告获得": "Watch ad to get",
    "放弃": "No thanks",
})

# The defeat window and the settlement.
ENGLISH.update({
    "{0}/3": "{0}/3",
    "武器解锁:{0}": "Weapon unlocked: {0}",
    "挑战失败": "Defeated",
    "挑战成功": "Victory!",
    "剩余复活次数": "Revives left",
    "关卡进度": "Level progress",
    "看广告复活": "Revive (ad)",
    "放弃复活": "Give up",
    "返回主页": "Home",
    "获得奖励": "Rewards",
    "提升实力再来挑战": "Grow stronger and try again",
    "去升级": "Upgrade",
    "推荐武器": "Suggested",
    "重新开始": "Retry",
    "下一关": "Next level",
    "双倍领取": "Double it",
    "分享": "Share",
    "即将进入下一关": "The next level is coming",
    "点击按钮继续": "Tap a button to go on",
    "去看看": "Have a look",
    "武器解锁": "Weapons",
    "角色功能": "Hero",
    "角色装备": "Equipment",
    "副本1": "Dungeon 1",
    "副本2": "Dungeon 2",
    "副本3": "Dungeon 3",
    "困难模式": "Hard mode",
    "噩梦模式": "Nightmare mode",
})
# The lobby's difficulty and level-select windows and their toasts.
ENGLISH.update({
    "选择难度": "Choose Difficulty",
    "关闭": "Close",
    "上一个": "Prev",
    "下一个": "Next",
    "未解锁": "Locked",
    "前方还有妖兽未降服": "Demons ahead are still unbeaten",
    "初出茅庐，正好练手": "New here? Warm up",
    "妖兽更强，奖励更丰": "Tougher, richer",
    "九死一生，强者方往": "Only the strongest survive",
    "龙群来势平缓": "The dragons come at a gentle pace",
    "通关即可推进章节": "Clear it to move on",
    "龙血更厚，攻势更猛": "Thicker dragon blood, fiercer attacks",
    "阶段奖励更加丰厚": "Bigger stage rewards",
    "最凶的龙群在此等候": "The fiercest dragons wait here",
    "奖励最为丰厚": "The richest rewards",
    "只为最强的降妖师准备": "Made for the strongest demon hunters",
})

# The level-select window: its labels, tiers and toasts; the chapter
# numbers it shows in Chinese numerals.
ENGLISH.update({
    "第{0}章": "Chapter {0}",
    "关卡选择": "Levels",
    "前往": "Go",
    "已通关": "Cleared",
    "可领取": "Claim",
    "已领取": "Claimed",
    "全部通关": "All cleared",
    "未知龙头": "Unknown",
    "八卦": "Bagua",
    "已经领取奖励!": "Reward already claimed!",
    "已经领过奖励!": "Reward already claimed!",
    "通关本章所有难度获取": "Clear every difficulty of this chapter",
    "通关前{0}章所有难度获取": "Clear every difficulty of the first {0} chapters",
})
# Chapter names without their number, as the level-select cells show them.
ENGLISH.update({
    "东海龙宫": "East Sea Palace", "赤水之滨": "Red River Shore", "昆仑环道": "Kunlun Ring Road",
    "幽冥古道": "Netherworld Path", "雪岭孤城": "Lone Snow Fort", "火焰山": "Flaming Mountain",
    "通天河": "Heaven River", "万妖环谷": "Demon Ring Valley", "镇妖塔": "Demon Tower", "寒霜绝境": "Frost Wastes",
})
_NUMERALS = ["一", "二", "三", "四", "五", "六", "七", "八", "九", "十", "十一", "十二", "十三", "十四", "十五",
             "十六", "十七", "十八", "十九", "二十"]
for _n, _zh in enumerate(_NUMERALS, 1):
    ENGLISH.setdefault(_zh, str(_n))
for _n, _zh in enumerate(_NUMERALS[:8], 1):
    ENGLISH["第" + _zh + "重"] = "Tier " + str(_n)
# The lobby: the main screen, its chapter view, the top bar, the stamina
# popup and the stand-ins of screens still to come.
ENGLISH.update({
    "历史最佳:{0}%": "Best: {0}%",
    "{0}%": "{0}%",
    "第{0}章": "Chapter {0}",
    "已通关": "Cleared",
    "可领取": "Claim",
    "已领取": "Claimed",
    "经典战场": "Classic battlefield",
    "环形战场": "Ring battlefield",
    "体力-3": "Stamina -3",
    "前方还有妖兽未降服": "Demons ahead are still unbeaten",
    "妖兽凶险，请装满武器后挑战": "The demons are fierce: fill every weapon slot first",
    "加载资源失败，请重新尝试": "Loading failed, please try again",
    "七日签到": "7-Day Sign-in",
    "任务": "Tasks",
    "收集": "Collection",
    "葫芦": "Gourds",
    "关卡选择": "Levels",
    "难度选择": "Difficulty",
    "离线奖励": "Offline Reward",
    "商店": "Shop",
    "角色": "Hero",
    "武器": "Weapons",
    "挑战": "Challenge",
    "小师妹": "Companion",
    "武器升级": "Weapon Upgrade",
    "主页": "Home",
    "Lv:{0}": "Lv:{0}",
    "已满": "Full",
    "购买体力": "Buy Stamina",
    "体力+{0}": "Stamina +{0}",
    "今日剩余{0}次": "{0} left today",
    "看广告": "Watch ad",
    "返回": "Back",
    "服务器未连接": "Server not connected",
    "第{0}关": "Level {0}",
    "推荐": "Tips",
    "易暴怒": "Quick to rage",
    "高伤害": "Hits hard",
    "易反伤": "Reflects damage",
    "速度快": "Fast",
    "血量高": "Tough",
})

# The HUD's element window, system-skill window and weapon collection.
ENGLISH.update({
    "五行克制": "Element Counters",
    "武器属性克制龙的属性时伤害更高": "Weapons deal more to dragons their element counters",
    "关闭": "Close",
    "系统技能": "Guard Skills",
    "技能": "Skills",
    "前往解锁": "Unlock",
    "前往任务界面解锁系统技能": "Unlock guard skills on the task screen",
    "收集武器": "Weapon Collection",
    "激活": "Activate",
    "未达成": "Not yet",
    "已激活": "Activated",
    "法宝加成": "Treasure Bonus",
    "剑类伤害<color=\"#E7B05A\">+{0}%</color>": "Sword damage <color=\"#E7B05A\">+{0}%</color>",
    "阵类伤害<color=\"#E7B05A\">+{0}%</color>": "Formation damage <color=\"#E7B05A\">+{0}%</color>",
    "唤类伤害<color=\"#E7B05A\">+{0}%</color>": "Summon damage <color=\"#E7B05A\">+{0}%</color>",
    "杵类伤害<color=\"#E7B05A\">+{0}%</color>": "Pestle damage <color=\"#E7B05A\">+{0}%</color>",
    "名器类伤害<color=\"#E7B05A\">+{0}%</color>": "Relic damage <color=\"#E7B05A\">+{0}%</color>",
})

# The challenge dungeons' screen: card captions, toasts and the dungeon table's texts.
ENGLISH.update({
    "镇压": "Subdue",
    "扫荡": "Sweep",
    "扫荡剩余{0}次": "{0} sweeps left",
    "挑战奖励": "Rewards",
    "今日挑战次数已用完": "No tries left today",
    "今日扫荡次数已用完": "No sweeps left today",
    "通关后才能扫荡": "Clear this difficulty to sweep it",
    "金光洞": "Golden Light Cave",
    "轮盘阵": "Roulette Array",
    "击败金光洞中的白龙，打开宝箱时会射出好子弹": "Beat the white dragon of the cave: opened chests fire good bullets",
    "转动轮盘决定子弹，击败黑龙": "Spin the wheel for bullets and beat the black dragon",
    "同时面对两条赤龙": "Face two red dragons at once",
    "击败屎壳郎获得词条，击败黄龙": "Beat the dung beetles for affixes, then the yellow dragon",
})

# The settings window: its rows, buttons, the language names and the pull's texts.
ENGLISH.update({
    "音乐": "Music",
    "音效": "Sound",
    "震动": "Vibration",
    "性能模式": "Performance",
    "卡顿时可开启性能模式": "Turn on performance mode if the game stutters",
    "开": "On",
    "关": "Off",
    "复制": "Copy",
    "进度:第{0}章": "Progress: chapter {0}",
    "进度:第{0}章\n数据:{1}": "Progress: chapter {0}\nSave: {1}",
    "拉取数据": "Pull save",
    "开发者验证": "Developer check",
    "数据加载中": "Loading",
    "网络延迟，请重试！": "Network delay, please try again!",
    "中文": "Simplified Chinese",
    "繁体中文": "Traditional Chinese",
    "英文": "English",
})

# The developer menu's toasts and the settings window's id label.
ENGLISH.update({
    "ID": "ID",
    "进战场": "Enter a battle first",
    "关闭游戏!!!": "Close the game!!!",
    "不是通用武器": "Not a common weapon",
})
# The weapon card, the deployment screen, the weapon upgrade window and the
# where-to-get window.
ENGLISH.update({
    "攻击": "Attack",
    "冷却": "Cooldown",
    "升级": "Upgrade",
    "上阵": "Deploy",
    "卸下": "Remove",
    "替换": "Replace",
    "{0}级": "Lv.{0}",
    "{0}级解锁": "Unlocks at Lv.{0}",
    "等级上线({0}/{1})": "Level cap ({0}/{1})",
    "装备{0}加成": "{0} bonus",
    "剑": "Sword",
    "阵": "Formation",
    "唤": "Summon",
    "杵": "Pestle",
    "名器": "Relic",
    "江湖套": "Wanderer",
    "原始人": "Primal",
    "切换角色替换": "Switch heroes to replace this weapon",
    "上阵武器": "Deployed Weapons",
    "已拥有": "Owned",
    "{0}/8": "{0}/8",
    "可升级{0}": "{0} upgradable",
    "获取途径": "Where to Get",
    "武器碎片": "Weapon Fragments",
    "装备碎片": "Equipment Fragments",
    "金币不足": "Not enough gold",
    "灵玉不足": "Not enough jade",
    "武器碎片不足": "Not enough weapon fragments",
    "装备碎片不足": "Not enough equipment fragments",
    "必须的资源": "A resource you need",
    "升级武器{0}": "To upgrade {0}",
    "升级装备{0}": "To upgrade {0}",
    "领取关卡阶段奖励": "Claim stage rewards",
    "在商店购买": "Buy in the shop",
    "通关关卡获得": "Clear levels",
    "挑战副本获得": "Challenge dungeons",
    # Perks the weapon levels unlock, by name.
    "八卦阵巨大伤害": "Bagua Crushing Blow", "地雷大量分裂": "Mine Swarm", "安魂法阵禁锢": "Requiem Bind",
    "寒冰剑寒意": "Frost Chill", "射日弓穿云": "Cloud-Piercing Shot", "弓箭手斩杀": "Archer Execute",
    "护卫巨力": "Guard Might", "无双重剑强化": "Greatsword Mastery", "法阵地网": "Ground Net",
    "灵蝶眩晕": "Butterfly Daze", "熊猫暴击坑": "Panda Crit Pit", "金箍棒强化": "Staff Mastery",
    "阴阳叠伤": "Yin-Yang Stack", "黑色龙卷风": "Black Tornado",
})
for _zh, _en in WEAPONS.items():
    ENGLISH[_zh + "主动技能"] = _en + " Active Skill"

# The launch cover and the sidebar reward.
ENGLISH.update({
    "屠龙": "Dragon Slayer",
    "正在唤醒巨龙": "Waking the dragons",
    "正在打磨武器": "Sharpening the weapons",
    "正在铺设龙道": "Laying the dragon roads",
    "侧边栏": "Sidebar",
    "侧边栏奖励": "Sidebar Reward",
    "从侧边栏进入游戏即可领取": "Enter the game from the sidebar to claim it",
    "已经领取": "Claimed",
    "动效预览": "Preset Preview",
})

for _zh, _en in WEAPONS.items():
    ENGLISH["获得" + _zh] = "Get " + _en

# The idle reward and its sweeps, the seven-day sign-in, the task screen and
# the system-level page.
ENGLISH.update({
    "最多累计8小时收益": "Earnings pile up for 8 hours at most",
    "扫荡": "Sweep",
    "体力扫荡": "Stamina Sweep",
    "视频扫荡": "Video Sweep",
    "次数用尽": "None left",
    "体力扫荡{0}": "Stamina sweeps {0}",
    "剩余次数{0}": "Left {0}",
    "火尖枪与金箍棒": "Fire-Tipped Spear and Golden Staff",
    "每天登录领取奖励": "Sign in every day to claim rewards",
    "广告播放失败": "The ad did not play",
    "日活跃": "Daily", "周活跃": "Weekly", "刷新倒计时": "Resets in",
    "每日任务": "Daily Tasks", "系统等级": "System Level", "看广告提升系统等级": "Watch ads to raise the system level",
    "看视频充能": "Watch to charge", "系统充电中，{0}": "The system is charging, {0}", "今日次数用尽": "No more today",
    "({0})": "({0})",
    "冰封千里": "Thousand-Mile Freeze", "天雷滚滚": "Rolling Thunder", "震天一击": "Heaven-Shaking Strike",
    "冻结所有龙{0}秒": "Freezes every dragon for {0} s", "击退所有龙{0}个单位": "Knocks every dragon back {0} units",
    "对所有车厢造成{0}%攻击力的伤害": "Deals {0}% of attack to every carriage",
})
# The weapons' one-line introductions of the upgrade window: the name and
# its family.
FAMILIES = {"剑": "Sword", "阵": "Formation", "唤": "Summon", "杵": "Pestle", "名器": "Relic"}
for _row in json.loads((ROOT / "data" / "tables" / "武器单独配置.json").read_text("utf-8"))["Datas"]:
    _name, _, _family = _row["极短介绍"].partition("，")
    if _family.endswith("系") and _name in WEAPONS and _family[:-1] in FAMILIES:
        ENGLISH[_row["极短介绍"]] = WEAPONS[_name] + ", " + FAMILIES[_family[:-1]] + " family"

# Image rows: (mark and id, cell of each language).
# The shop and its chest table.
ENGLISH.update({
    "武器商店": "Weapon Shop", "宝箱商店": "Chest Shop", "每日商店": "Daily Shop", "金币商店": "Gold Shop",
    "刷新({0})": "Refresh ({0})", "免费": "Free", "看视频": "Watch ad", "已售完": "Sold out", "已购买": "Bought",
    "低级宝箱": "Basic Chest", "高级宝箱": "Premium Chest", "宝箱奖励": "Chest Contents",
    "宝箱等级达到{0}级可领取": "Claimable at chest level {0}",
    "攻击距离:{0}": "Range: {0}", "武器类型:{0}": "Type: {0}", "攻击": "Attack", "防御": "Defence",
    "{0}碎片": "{0} Fragments", "钻石": "Jade", "广告券": "Ad Ticket", "广告次数": "ad views",
    "绿色碎片": "Green Fragments", "蓝色碎片": "Blue Fragments", "紫色碎片": "Purple Fragments",
    "金色碎片": "Gold-tier Fragments",
})

IMAGES = [
    ("[RL]游戏标题", ["游戏标题", "游戏标题", "游戏标题"]),
]


def traditional(texts):
    """The Traditional Chinese of each text, in one run of uconv."""
    joined = "\n".join(t.replace("\n", "\\n") for t in texts) + "\n"
    out = subprocess.run(["uconv", "-x", "Simplified-Traditional"], input=joined.encode("utf-8"),
                         stdout=subprocess.PIPE, check=True).stdout.decode("utf-8")
    return [line.replace("\\n", "\n") if "\\n" not in orig else line for line, orig in zip(out.split("\n"), texts)]


def cell(text):
    """A text as the reader takes it back."""
    return text.replace(",", "{comma}").replace("\n", "{newLine}")


def tables():
    ids = list(ENGLISH)
    chinese = [CHINESE.get(i, i) for i in ids]
    hant = traditional(chinese)
    lines = ["ID," + ",".join(LANGUAGES)]
    for key, zh, tw in zip(ids, chinese, hant):
        lines.append(",".join([cell(key), cell(zh), cell(tw), cell(ENGLISH[key])]))
    text = "\n".join(lines) + "\n"
    img = ["ID," + ",".join(LANGUAGES)] + [key + "," + ",".join(cells) for key, cells in IMAGES]
    return text, "\n".join(img) + "\n"


# The talent windows and the character screen: captions, the talents'
# titles, toasts and the hero and equipment labels.
ENGLISH.update({
    "天赋": "Talents", "天赋总览": "Talent Summary", "列表查看": "List View", "点亮": "Light Up",
    "特殊天赋": "Special Talents", "攻击": "Attack", "生命": "HP", "技能冷却": "Skill Cooldown",
    "暴击伤害": "Crit Damage", "攻击力": "Attack", "关卡产出金币": "Level Gold", "关卡产出碎片": "Level Fragments",
    "词条刷新次数": "Affix Refreshes", "关卡产出灵玉": "Level Jade", "关卡产出装备碎片": "Level Equipment Fragments",
    "升级成功": "Upgraded!", "已满级": "Already at max level", "尝试升级其他天赋吧！": "Try upgrading another talent!",
    "升级": "Upgrade", "满级": "Max", "+{0}": "+{0}", "等级": "Level", "等级{0}": "Lv. {0}", "装备": "Gear",
    "角色": "Hero", "属性详情": "Attributes", "战力": "Power", "突破": "Break Through",
    "保安": "Guard", "练习生": "Trainee", "已解锁": "Unlocked", "未解锁": "Locked", "升星": "Star Up",
    "使用中": "In Use", "完成关卡获得碎片解锁": "Clear levels for fragments to unlock",
    "角色{0}{1}星解锁": "Unlocks at {0} {1} stars", "警棍横扫": "Baton Sweep", "篮球风暴": "Basketball Storm",
    "熊猫翻滚": "Panda Roll", "连射": "Rapid Fire",
})

# The main screen's task card, its leaderboard, group and subscription
# entries, and the subscription popup.
ENGLISH.update({
    "主线任务": "Main Quest", "排行榜": "Ranking", "聊天群": "Group", "订阅": "Subscribe",
    "订阅后第一时间收到新章节和活动提醒": "Subscribe to hear first of new chapters and events",
})


# The settlement's ways to the screens and the tutorial's simple fingers.
ENGLISH.update({
    "去强化武器": "Power up weapons",
    "功能预告": "Coming up",
    "点击武器卡片升级": "Tap a weapon card to upgrade it",
    "困难模式奖励更丰厚": "Hard mode pays better",
    "挑战噩梦模式吧": "Try nightmare mode",
})


# The character screen's guide finger to the weapon tab.
ENGLISH.update({
    "点击去升级武器": "Tap to upgrade weapons",
})


# The mini-game host's feed-subscription popup.
ENGLISH.update({
    "推荐流订阅": "Feed Subscription",
    "订阅后，新内容和活动会第一时间通知你": "Subscribe to hear about new content and events first",
})


# The weapon upgrade window's equipment-set bonus lines (label and value).
ENGLISH.update({
    "飞行速度{0}": "Flight Speed {0}", "攻击{0}": "Attack {0}", "数量{0}": "Count {0}",
    "连发数量{0}": "Burst Count {0}", "体积{0}": "Size {0}", "分裂{0}": "Split {0}", "暴击{0}": "Crit {0}",
    "暴击伤害{0}": "Crit Damage {0}", "穿透{0}": "Pierce {0}", "冷却{0}": "Cooldown {0}",
})


# Equipment names (the weapon upgrade window's set-bonus title names the piece).
ENGLISH.update({
    "青锋宝": "Azure Edge Treasure", "青锋链": "Azure Edge Necklace", "青锋戒": "Azure Edge Ring", "青锋冠": "Azure Edge Crown", "青锋衣": "Azure Edge Robe", "青锋靴": "Azure Edge Boots",
    "玄阵宝": "Mystic Array Treasure", "玄阵链": "Mystic Array Necklace", "玄阵戒": "Mystic Array Ring", "玄阵冠": "Mystic Array Crown", "玄阵衣": "Mystic Array Robe", "玄阵靴": "Mystic Array Boots",
    "灵唤宝": "Spirit Call Treasure", "灵唤链": "Spirit Call Necklace", "灵唤戒": "Spirit Call Ring", "灵唤冠": "Spirit Call Crown", "灵唤衣": "Spirit Call Robe", "灵唤靴": "Spirit Call Boots",
    "金刚宝": "Vajra Treasure", "金刚链": "Vajra Necklace", "金刚戒": "Vajra Ring", "金刚冠": "Vajra Crown", "金刚衣": "Vajra Robe", "金刚靴": "Vajra Boots",
    "神器宝": "Divine Treasure", "神器链": "Divine Necklace", "神器戒": "Divine Ring", "神器冠": "Divine Crown", "神器衣": "Divine Robe", "神器靴": "Divine Boots",
})


# The equipment page and the equipment upgrade window: positions, filters,
# the sets and their pieces, bonus kinds and captions. Ids already listed
# above keep their texts.
for _id, _en in {
    "全部": "All", "法宝": "Treasure", "项链": "Necklace", "戒指": "Ring", "头冠": "Crown", "衣服": "Robe",
    "靴子": "Boots", "一键装备": "Equip Set", "未获得装备": "Not obtained yet", "穿戴": "Equip", "卸下": "Remove",
    "套装效果": "Set Effects", "五行": "Element", "暴击率": "Crit Rate", "暴击伤害": "Crit Damage",
    "技能cd": "Skill Cooldown", "全属性抗性": "All Resistance", "全属性攻击": "All Element Attack",
    "基础攻击": "Base Attack", "经验加成": "EXP Bonus", "剑类伤害": "Sword Damage", "阵类伤害": "Array Damage",
    "唤类伤害": "Summon Damage", "杵类伤害": "Pestle Damage", "名器类伤害": "Artifact Damage",
    "青锋套": "Azure Edge Set", "玄阵套": "Mystic Array Set", "灵唤套": "Spirit Call Set", "金刚套": "Vajra Set",
    "神器套": "Divine Relic Set",
}.items():
    ENGLISH.setdefault(_id, _en)
for _prefix, _en in {"青锋": "Azure Edge", "玄阵": "Mystic Array", "灵唤": "Spirit Call", "金刚": "Vajra",
                     "神器": "Divine Relic"}.items():
    for _suffix, _piece in zip(["宝", "链", "戒", "冠", "衣", "靴"],
                               ["Treasure", "Necklace", "Ring", "Crown", "Robe", "Boots"]):
        ENGLISH.setdefault(_prefix + _suffix, _en + " " + _piece)
# The perks of the equipment lines and sets are named after the piece (or
# the set) and the perk's kind.
_PERK_KINDS = {
    "类别攻击": "Family Attack", "类别专属": "Family Special", "类别cd": "Family Cooldown", "类别暴击": "Family Crit",
    "暴击率": "Crit Rate", "类别暴击伤害": "Family Crit Damage", "金币加成": "Gold Bonus",
    "类别飞行速度": "Family Projectile Speed", "经验加成": "EXP Bonus", "类别穿透": "Family Pierce",
    "属性抗性": "Element Resistance", "类别数量": "Family Count", "类别连发数量": "Family Burst",
    "类别体积": "Family Size", "类别分裂": "Family Split", "生命值百分比": "HP Bonus", "属性攻击": "Element Attack",
}
for _prefix, _en in {"青锋": "Azure Edge", "玄阵": "Mystic Array", "灵唤": "Spirit Call", "金刚": "Vajra",
                     "神器": "Divine Relic"}.items():
    for _suffix, _piece, _kinds in [
            ("宝", "Treasure", ["类别攻击", "类别专属", "类别cd"]), ("链", "Necklace", ["类别暴击", "暴击率"]),
            ("戒", "Ring", ["类别暴击伤害", "金币加成"]), ("冠", "Crown", ["类别飞行速度", "经验加成"]),
            ("衣", "Robe", ["类别穿透", "属性抗性"]), ("靴", "Boots", ["类别数量", "类别连发数量", "类别体积", "类别分裂"]),
            ("套", "Set", ["生命值百分比", "属性攻击", "类别攻击"])]:
        for _kind in _kinds:
            ENGLISH.setdefault(_prefix + _suffix + _kind, _PERK_KINDS[_kind])


# The window shown after a newer record came from the game server.
ENGLISH.update({
    "数据同步": "Save Sync",
    "已同步云端存档": "Your newer cloud save has been loaded",
    "同步数据中": "Syncing",
})


# The hero skills: the passive skills shown by their key, the skill cards'
# descriptions (ids "<skill>等级<rank>" of 角色主角技能, their Chinese
# written here) and the skill detail window.
ENGLISH.update({"攻击强化": "Attack Boost", "体魄": "Physique", "各级效果": "Effect by Rank"})
for _zh, _en, _ranks, _first in [
        ("警棍横扫", "Baton Sweep", 3, None), ("篮球风暴", "Basketball Storm", 3, None),
        ("熊猫翻滚", "Panda Roll", 3, None), ("连射", "Rapid Fire", 2, ("解锁技能：连射", "Unlocks the skill Rapid Fire")),
        ("攻击强化", "Attack Boost", 3, ("强化攻击，伤害提升", "Stronger attacks: more damage")),
        ("体魄", "Physique", 2, ("强健体魄，生命值提升", "A sturdier body: more HP"))]:
    _first = _first or ("解锁主动技能：" + _zh, "Unlocks the active skill " + _en)
    CHINESE[_zh + "等级1"], ENGLISH[_zh + "等级1"] = _first
    for _rank in range(2, _ranks + 1):
        CHINESE[_zh + "等级%d" % _rank] = "%s升至%d级" % (_zh, _rank)
        ENGLISH[_zh + "等级%d" % _rank] = "%s rises to rank %d" % (_en, _rank)

def main():
    text, images = tables()
    files = {OUT / "多语言.csv": text, OUT / "多语言图片.csv": images}
    if "--check" in sys.argv:
        stale = [p for p, t in files.items() if not p.exists() or p.read_text(encoding="utf-8") != t]
        for p in stale:
            print("out of date:", p.relative_to(ROOT))
        return 1 if stale else 0
    OUT.mkdir(parents=True, exist_ok=True)
    for p, t in files.items():
        p.write_text(t, encoding="utf-8")
    print("wrote", len(ENGLISH), "texts and", len(IMAGES), "images")
    return 0


if __name__ == "__main__":
    sys.exit(main())
